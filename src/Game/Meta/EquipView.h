#pragma once

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Meta {

class EquipItem;

// One piece of the heroine's paper doll on the map: shown while its item is the one worn on its
// part (the plain piece of set Empty while the part has nothing).
class EquipView : public engine::Behaviour {
 public:
  // Authored fields: item.
  static void Describe(engine::TypeDescription<EquipView>& d);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  const EquipItem* Item() const { return item; }

  const EquipItem* item = nullptr;

 private:
  bool _listening = false;
  int _selectKey = 0;
};

}  // namespace Meta
