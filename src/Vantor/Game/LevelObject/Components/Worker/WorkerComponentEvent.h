/*
 * Tells listeners how a worker's task is moving along. TaskStarted follows TaskRecieved once the
 * worker arrives, but cancelling can come before it; on completion or cancellation the target
 * still holds the task.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::Worker {

class WorkerComponent;

enum class WorkerComponentEventType : std::int32_t {
  TaskRecieved = 0,
  TaskStarted = 1,
  TaskComplete = 2,
  TaskCancelled = 3,
};

// A worker received, started, completed or lost a task.
class WorkerComponentEvent : public ::Vantor::Common::Events::BaseEvent<WorkerComponentEventType, WorkerComponent*> {
 public:
  WorkerComponentEvent(WorkerComponentEventType eventSubtype, WorkerComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::Worker
