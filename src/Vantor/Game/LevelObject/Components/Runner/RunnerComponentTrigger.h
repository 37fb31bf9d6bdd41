#pragma once

#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"

namespace Vantor::Game::LevelObject::Components::Runner {

// Counts runner events of its subtype; the event's level object is the runner's. Filtering by
// target or reached waypoint tags is not supported: WaypointReached events, and
// TargetWaypointNotFound events while a target waypoint tag is set, fail as not implemented.
class RunnerComponentTrigger
    : public TriggerWithLevelObject<RunnerComponentEvent, RunnerComponentEventType, RunnerComponent> {
 public:
  // Authored fields: those of TriggerWithLevelObject, targetTagWaypoint, reachedWaypointTags.
  static void Describe(engine::TypeDescription<RunnerComponentTrigger>& d);

  bool EventFitsConditions(const RunnerComponentEvent* event, const Handler& handler) const override;
  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const RunnerComponentEvent* event) const override;

 private:
  Utils::Tags::TagCollection _targetTagWaypoint;
  Utils::Tags::TagCollection _reachedWaypointTags;
};

}  // namespace Vantor::Game::LevelObject::Components::Runner
