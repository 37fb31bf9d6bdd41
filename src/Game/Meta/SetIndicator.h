#pragma once

#include "Game/Meta/Set.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Sprite;
template <class T>
class TypeDescription;
namespace ui {
class Text;
}
}  // namespace engine

namespace Meta {

class EquipTable;

// One step of a set's bonuses in the shop panel (three, four or five items): the bonus's name and
// a check mark once that many items of the set are worn.
class SetIndicator : public engine::Behaviour {
 public:
  // Authored fields: enabledSprite, disabledSprite, equipTable, needCount, bonusDescriptionText, checkMark.
  static void Describe(engine::TypeDescription<SetIndicator>& d);

  void Show(Set set);

  const engine::Sprite* enabledSprite = nullptr;
  const engine::Sprite* disabledSprite = nullptr;
  const EquipTable* equipTable = nullptr;
  int needCount = 3;
  engine::Ref<engine::ui::Text> bonusDescriptionText;
  engine::Ref<engine::SceneObject> checkMark;
};

}  // namespace Meta
