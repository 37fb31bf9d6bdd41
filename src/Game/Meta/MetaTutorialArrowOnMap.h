#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Meta {

class EquipItem;

// The arrow that points a new player with enough money to the shop: shown, with its dialog, while
// nothing is worn yet, the tutorial is on and the money covers the first item; it locks the map.
class MetaTutorialArrowOnMap : public engine::Behaviour {
 public:
  // Authored fields: firstItem, dialog.
  static void Describe(engine::TypeDescription<MetaTutorialArrowOnMap>& d);

  void OnCreated() override;
  bool IsActive() const { return isActive; }

  const EquipItem* firstItem = nullptr;
  engine::Ref<engine::SceneObject> dialog;
  bool isActive = false;
};

}  // namespace Meta
