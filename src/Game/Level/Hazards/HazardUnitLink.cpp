/*
 * Looks up a unit's agent and animator once and keeps references to them; the speed returned is a
 * snapshot that later changes do not update.
 */
#include "Game/Level/Hazards/HazardUnitLink.h"

#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "engine/animation/Animator.h"

namespace Level::Hazards {

float HazardUnitLink::Find(engine::SceneObject& unit) {
  _agent = engine::Ref<::Vantor::Game::NavGraph::NavGraphAgent>(unit.GetComponent<::Vantor::Game::NavGraph::NavGraphAgent>());
  _animator = engine::Ref<engine::Animator>(unit.GetComponent<engine::Animator>());
  return _agent ? _agent->Speed() : 0.0f;
}

}  // namespace Level::Hazards
