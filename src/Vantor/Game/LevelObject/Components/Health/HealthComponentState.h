#pragma once

#include <cstdint>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"

namespace Vantor::Game::LevelObject::Components::Health {

enum class HealthComponentStateType : std::int32_t {
  BaseHealth = 0,
  DamagedByClick = 1,
};

// The health an object starts a state with and, for DamagedByClick, what one press takes.
class HealthComponentState : public BaseComponentState<HealthComponentStateType> {
 public:
  // Authored fields: those of BaseComponentState, maximumHealth, clickDamage.
  static void Describe(engine::TypeDescription<HealthComponentState>& d);

  float MaximumHealth() const { return _maximumHealth; }
  float ClickDamage() const { return _clickDamage; }

 private:
  float _maximumHealth = 0.0f;
  float _clickDamage = 0.0f;
};

}  // namespace Vantor::Game::LevelObject::Components::Health
