#pragma once

#include <cstdint>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"

namespace Vantor::Game::LevelObject::Components::Visibility {

enum class VisibilityComponentStateType : std::int32_t {
  HiddenIfFullyInInvisibleAreas = 0,
};

// A visibility component's state has no settings beyond the base ones.
class VisibilityComponentState : public BaseComponentState<VisibilityComponentStateType> {
 public:
  using BaseComponentState::BaseComponentState;
  static void Describe(engine::TypeDescription<VisibilityComponentState>& d) { d.Base<BaseComponentState>(); }
};

}  // namespace Vantor::Game::LevelObject::Components::Visibility
