/*
 * Passes enable changes and routine requests on to the world that holds the behaviour's object,
 * whose scheduler runs the routines.
 */
#include "engine/Behaviour.h"

#include "engine/RoutineState.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

Behaviour::~Behaviour() {
  // Routines still filed for this host end with it.
  if (!_routines.empty()) {
    auto routines = std::move(_routines);
    for (auto& state : routines) GetSceneObject().GetWorld().Routines().Stop(state);
  }
}

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Set before the world is told, so that IsActiveAndEnabled already gives the new answer there.
  _enabled = enabled;
  GetSceneObject().GetWorld().OnEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return _enabled && GetSceneObject().ActiveInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return GetSceneObject().GetWorld().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  if (auto state = handle.State().lock()) {
    // A handle to a routine hosted by another behaviour is ignored, as is one whose state is gone.
    if (state->hostKey == this) GetSceneObject().GetWorld().Routines().Stop(state);
  }
}

void Behaviour::StopAllRoutines() {
  if (_routines.empty()) return;
  // Loops over a copy, so that stopping a routine may change _routines without upsetting the loop.
  auto routines = _routines;
  for (auto& state : routines) GetSceneObject().GetWorld().Routines().Stop(state);
}

}  // namespace engine
