#pragma once

#include <cstdint>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"

namespace Vantor::Game::LevelObject::Components::TaskCostModifier {

enum class TaskCostModifierComponentStateType : std::int32_t {
  Base = 0,
};

// A cost-modifier component's state has no settings beyond the base ones.
class TaskCostModifierComponentState : public BaseComponentState<TaskCostModifierComponentStateType> {
 public:
  using BaseComponentState::BaseComponentState;
  static void Describe(engine::TypeDescription<TaskCostModifierComponentState>& d) { d.Base<BaseComponentState>(); }
};

}  // namespace Vantor::Game::LevelObject::Components::TaskCostModifier
