#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::Runner {

class RunnerComponent;

enum class RunnerComponentEventType : std::int32_t {
  StartRunning = 1,
  TargetWaypointNotFound = 2,
  Moved = 3,
  CompleteRunning = 4,
  Idle = 5,
  WaypointReached = 6,
  RoadBlockerReached = 7,
};

// A runner started, could not find its way, moved, arrived, idled or reached a waypoint or blocker.
class RunnerComponentEvent : public ::Vantor::Common::Events::BaseEvent<RunnerComponentEventType, RunnerComponent*> {
 public:
  RunnerComponentEvent(RunnerComponentEventType eventSubtype, RunnerComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::Runner
