/*
 * Decides which runner events a trigger counts and registers the trigger and its event subtypes
 * under their content names. EventFitsConditions first refuses the cases that would need waypoint
 * tags by throwing, then leaves the verdict to TriggerWithLevelObject. GetEventLevelObject maps an
 * event to its runner's level object.
 */
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentTrigger.h"

#include <stdexcept>

#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Runner {

void RunnerComponentTrigger::Describe(engine::TypeDescription<RunnerComponentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
  // Optional, so a trigger authored without it keeps an empty collection, and EventFitsConditions
  // depends on that to let TargetWaypointNotFound through.
  d.Optional("targetTagWaypoint", &RunnerComponentTrigger::_targetTagWaypoint);
  d.Optional("reachedWaypointTags", &RunnerComponentTrigger::_reachedWaypointTags);
}

bool RunnerComponentTrigger::EventFitsConditions(const RunnerComponentEvent* event, const Handler& handler) const {
  if (event) {
    const RunnerComponentEventType subtype = event->EventSubtype();
    // Runs ahead of the base test, so the throw does not depend on what the base would have
    // decided. With no target tag set, TargetWaypointNotFound goes on to the base test; with one
    // tag set it throws. WaypointReached throws with or without tags.
    if (subtype == RunnerComponentEventType::WaypointReached ||
        (subtype == RunnerComponentEventType::TargetWaypointNotFound && !_targetTagWaypoint.Tags().empty())) {
      throw std::logic_error("RunnerComponentTrigger: filtering by waypoint tags is not implemented");
    }
  }
  return TriggerWithLevelObject::EventFitsConditions(event, handler);
}

Vantor::Game::LevelObject::LevelObject* RunnerComponentTrigger::GetEventLevelObject(const RunnerComponentEvent* event) const {
  // A missing event or an event without a runner gives null instead of being dereferenced.
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::Runner

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType, "RunnerComponentEventType",
                     {{"StartRunning", Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType::StartRunning},
                      {"TargetWaypointNotFound",
                       Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType::TargetWaypointNotFound},
                      {"Moved", Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType::Moved},
                      {"CompleteRunning", Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType::CompleteRunning},
                      {"Idle", Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType::Idle},
                      {"WaypointReached", Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType::WaypointReached},
                      {"RoadBlockerReached",
                       Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType::RoadBlockerReached}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::Runner::RunnerComponentTrigger, "RunnerComponentTrigger")
