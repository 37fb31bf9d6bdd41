/*
 * Finds the level object behind a waypoint seeker event for the trigger base, and registers the
 * trigger as an asset under its string name.
 */
#include "Vantor/Game/LevelObject/Components/WaypointSeeker/WaypointSeekerComponentTrigger.h"

#include "Vantor/Game/LevelObject/Components/WaypointSeeker/WaypointSeekerComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::WaypointSeeker {

void WaypointSeekerComponentTrigger::Describe(engine::TypeDescription<WaypointSeekerComponentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
}

Vantor::Game::LevelObject::LevelObject* WaypointSeekerComponentTrigger::GetEventLevelObject(
    const WaypointSeekerComponentEvent* event) const {
  // Both the event and its target may be null; either case gives null instead of an object, and
  // the target is not touched.
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::WaypointSeeker

ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::WaypointSeeker::WaypointSeekerComponentTrigger,
                      "WaypointSeekerComponentTrigger")
