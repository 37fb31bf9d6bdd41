/*
 * Holds one named state's authored data and passes activation on to its transitions, which
 * LevelObject switches on when it takes the state and off when it leaves.
 */
#include "Vantor/Game/LevelObject/LevelObjectState.h"

#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject {

void LevelObjectState::Describe(engine::TypeDescription<LevelObjectState>& d) {
  d.Field("name", &LevelObjectState::_name);
  d.Optional("animatorStateName", &LevelObjectState::_animatorStateName);
  d.Optional("randomizeAnimatorStartTime", &LevelObjectState::_randomizeAnimatorStartTime);
  d.Optional("stateTransitions", &LevelObjectState::_stateTransitions);
  d.Optional("tasks", &LevelObjectState::_tasks);
}

void LevelObjectState::SetActive(bool active) {
  for (auto& transition : _stateTransitions) transition.SetActive(active);
}

bool LevelObjectState::HasTransition(const TriggeredStateTransition* transition) const {
  // Compares addresses, not contents: an equal copy of a transition, or one from another object
  // with the same states, does not count as this state's own.
  for (const auto& own : _stateTransitions) {
    if (&own == transition) return true;
  }
  return false;
}

}  // namespace Vantor::Game::LevelObject

ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::LevelObjectState, "LevelObjectState")
