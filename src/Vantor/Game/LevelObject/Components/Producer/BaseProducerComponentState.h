#pragma once

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"
#include "Vantor/Game/LevelObject/Components/Producer/BaseProducerComponentStateType.h"

namespace Vantor::Game::LevelObject::Components::Producer {

// The level-object states in which a producer produces, how it repeats, and how long one cycle
// takes at speed 1.
class BaseProducerComponentState : public BaseComponentState<BaseProducerComponentStateType> {
 public:
  BaseProducerComponentState() = default;
  BaseProducerComponentState(LevelObjectStatesList states, BaseProducerComponentStateType type, float time)
      : BaseComponentState(std::move(states), type), _time(time) {}

  // Authored fields: those of BaseComponentState, time (required). A time of 0 or less is warned
  // about: such a cycle completes at its first step.
  static void Describe(engine::TypeDescription<BaseProducerComponentState>& d);

  // Seconds of game time per cycle at speed 1.
  float Time() const { return _time; }

 private:
  float _time = 0.0f;
};

}  // namespace Vantor::Game::LevelObject::Components::Producer
