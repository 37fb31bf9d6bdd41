/*
 * Describes the seeker's settings to the content system and turns away components that carry a
 * state. The settings are read and kept, while the component's own hooks hold no seeking logic:
 * the check at loading is the first barrier, and the exceptions in the hooks are the second.
 */
#include "Vantor/Game/LevelObject/Components/WaypointSeeker/WaypointSeekerComponent.h"

#include <stdexcept>

#include "engine/content/ReadContext.h"
#include "Vantor/Game/LevelObject/Components/WaypointSeeker/WaypointSeekerComponentEvent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::WaypointSeeker {

// All three settings may be left out: the radius then stays 0 and the point stays at its zero
// default.
void WaypointSeekerComponentState::Describe(engine::TypeDescription<WaypointSeekerComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Optional("targetTags", &WaypointSeekerComponentState::_targetTags);
  d.Optional("seekingRadius", &WaypointSeekerComponentState::_seekingRadius);
  d.Optional("seekingPoint", &WaypointSeekerComponentState::_seekingPoint);
}

void WaypointSeekerComponent::Describe(engine::TypeDescription<WaypointSeekerComponent>& d) {
  d.Base<BaseComponent>();
  // The check looks at the whole list of states, so even a single state with default settings is
  // refused. The error is placed at componentStates to lead the level's author to the field to
  // empty.
  d.Check([](const WaypointSeekerComponent& component, const engine::ReadContext& where) {
    if (!component.ComponentStates().empty()) {
      where.At("componentStates").Error("a waypoint seeker has no behaviour and must not be given a state");
    }
  });
}

// ActivateCurrentState is empty, so a state that got past loading shows itself only here. The
// object's name in the message tells which seeker it was.
void WaypointSeekerComponent::OnActivationComplete() {
  throw std::logic_error("WaypointSeekerComponent on " + GetSceneObject().Name() + ": seeking waypoints is not implemented");
}

void WaypointSeekerComponent::DeactivateCurrentState() {
  throw std::logic_error("WaypointSeekerComponent on " + GetSceneObject().Name() + ": seeking waypoints is not implemented");
}

}  // namespace Vantor::Game::LevelObject::Components::WaypointSeeker

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::WaypointSeeker::WaypointSeekerComponentStateType,
                     "WaypointSeekerComponentStateType",
                     {{"Base", Vantor::Game::LevelObject::Components::WaypointSeeker::WaypointSeekerComponentStateType::Base}})
ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::WaypointSeeker::WaypointSeekerComponentEventType,
                     "WaypointSeekerComponentEventType",
                     {{"WaypointFound", Vantor::Game::LevelObject::Components::WaypointSeeker::WaypointSeekerComponentEventType::WaypointFound}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::WaypointSeeker::WaypointSeekerComponentState,
                       "WaypointSeekerComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::WaypointSeeker::WaypointSeekerComponent, "WaypointSeekerComponent")
