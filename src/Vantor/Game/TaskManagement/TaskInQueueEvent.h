#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::TaskManagement {

class TaskInQueue;

enum class TaskManagerEventType : std::int32_t {
  TaskQueued = 0,
  TaskComplete = 1,
  TaskCancelled = 2,
  TaskStarted = 3,
};

// A queued task was queued, completed, cancelled or started.
class TaskInQueueEvent : public ::Vantor::Common::Events::BaseEvent<TaskManagerEventType, TaskInQueue*> {
 public:
  TaskInQueueEvent(TaskManagerEventType eventSubtype, TaskInQueue* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::TaskManagement
