#pragma once

#include "Game/Meta/Set.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Sprite;
template <class T>
class TypeDescription;
namespace ui {
class Image;
}
}  // namespace engine

namespace Meta {

// A set's emblem: lit when the item shown belongs to its set.
class SetIcon : public engine::Behaviour {
 public:
  // Authored fields: enabledSprite, disabledSprite, icon, set.
  static void Describe(engine::TypeDescription<SetIcon>& d);

  void SetSet(Set set = Set::Empty) { _set = set; }
  void Show(Set set);
  Set OwnSet() const { return _set; }
  bool Lit() const { return _lit; }

 private:
  const engine::Sprite* _enabledSprite = nullptr;
  const engine::Sprite* _disabledSprite = nullptr;
  engine::Ref<engine::ui::Image> _icon;
  Set _set = Set::Empty;
  bool _lit = false;
};

}  // namespace Meta
