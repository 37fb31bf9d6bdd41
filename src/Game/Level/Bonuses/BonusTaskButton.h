#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Level::Bonuses {

// A button that draws the eye to a bonus task: Show plays its animator's "Click".
class BonusTaskButton : public engine::Behaviour {
 public:
  // Authored fields: animator.
  static void Describe(engine::TypeDescription<BonusTaskButton>& d);

  void Show();

  engine::Ref<engine::Animator> animator;
};

}  // namespace Level::Bonuses
