#pragma once

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/WaypointSeeker/WaypointSeekerComponentState.h"

namespace Vantor::Game::LevelObject::Components::WaypointSeeker {

// A seeker of tagged waypoints that was never given a behaviour. Loading refuses a level that
// gives it a state; should one be taken anyway, its completion and deactivation steps fail as not
// implemented (the engine logs the error at the hook and the frame goes on).
class WaypointSeekerComponent : public BaseComponent<WaypointSeekerComponentState, WaypointSeekerComponentStateType> {
 public:
  // Authored fields: those of BaseComponent; componentStates must stay empty.
  static void Describe(engine::TypeDescription<WaypointSeekerComponent>& d);

 protected:
  void ActivateCurrentState() override {}
  void OnActivationComplete() override;
  void DeactivateCurrentState() override;
};

}  // namespace Vantor::Game::LevelObject::Components::WaypointSeeker
