/*
 * Joins a handler to the trigger that made it: the needed count, event type and level object go to
 * the base class, while the question of which tasks count is answered by the trigger itself.
 */
#pragma once

#include "Vantor/Game/LevelObject/TriggerWithLevelObjectHandler.h"
#include "Vantor/Game/TaskManagement/ITaskTriggerHandler.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"

namespace Vantor::Game::TaskManagement {

class TaskTrigger;

// The handler of a TaskTrigger; it tells which tasks its trigger counts.
class TaskTriggerHandler
    : public LevelObject::TriggerWithLevelObjectHandler<TaskInQueueEvent, TaskManagerEventType, TaskInQueue>,
      public ITaskTriggerHandler {
 public:
  TaskTriggerHandler(int neededCount, TaskManagerEventType eventType, const TaskTrigger* trigger,
                     LevelObject::LevelObject* targetLevelObject);

  bool ContainsTask(const Task* task) const override;

 private:
  // Not owned. The trigger must outlive the handler, since ContainsTask dereferences it.
  const TaskTrigger* _taskTrigger;
};

}  // namespace Vantor::Game::TaskManagement
