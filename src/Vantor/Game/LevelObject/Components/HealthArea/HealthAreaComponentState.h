#pragma once

#include "Vantor/Game/LevelObject/Components/Common/Areas/AbstractAreaComponentState.h"

namespace Vantor::Game::LevelObject::Components::HealthArea {

// A health area's state: what each tick adds to the health of the objects it acts on, and how many
// seconds of game time lie between ticks.
class HealthAreaComponentState : public Common::Areas::AbstractAreaComponentState {
 public:
  // Authored fields: those of AbstractAreaComponentState, healthModifier, timeInterval.
  static void Describe(engine::TypeDescription<HealthAreaComponentState>& d);

  float HealthModifier() const { return _healthModifier; }
  float TimeInterval() const { return _timeInterval; }

 private:
  float _healthModifier = 0.0f;
  float _timeInterval = 1.0f;
};

}  // namespace Vantor::Game::LevelObject::Components::HealthArea
