#pragma once

#include <cstdint>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"

namespace Vantor::Game::LevelObject::Components::UnitsBase {

enum class UnitsBaseStateType : std::int32_t {
  Idle = 1,
};

// The level-object states in which the object is a units base; no settings of its own.
class UnitsBaseComponentState : public BaseComponentState<UnitsBaseStateType> {
 public:
  using BaseComponentState::BaseComponentState;
  // Authored fields: those of BaseComponentState.
  static void Describe(engine::TypeDescription<UnitsBaseComponentState>& d);
};

}  // namespace Vantor::Game::LevelObject::Components::UnitsBase
