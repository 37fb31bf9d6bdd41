#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"

namespace Vantor::Game::TaskManagement {

class Task;

// Counts task events (queued, started, complete, cancelled) of the chosen tasks whose target is a
// chosen level object; an empty task list means any task. The event's level object is the queued
// task's target.
class TaskTrigger : public LevelObject::TriggerWithLevelObject<TaskInQueueEvent, TaskManagerEventType, TaskInQueue> {
 public:
  // Authored fields: those of TriggerWithLevelObject and possibleTasks.
  static void Describe(engine::TypeDescription<TaskTrigger>& d);

  bool ContainsTask(const Task* task) const;
  bool EventFitsConditions(const TaskInQueueEvent* event, const Handler& handler) const override;
  LevelObject::LevelObject* GetEventLevelObject(const TaskInQueueEvent* event) const override;

 protected:
  std::unique_ptr<Common::Triggers::ITriggerHandler> MakeHandler(LevelObject::LevelObject* levelObject) const override;

 private:
  std::vector<const Task*> _possibleTasks;
};

}  // namespace Vantor::Game::TaskManagement
