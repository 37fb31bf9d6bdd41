#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"

namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Vantor::Game::LevelObject::Components::Worker {

// Counts worker events of its subtype; with possible tasks listed, only of workers whose current
// task is one of them. The event's level object is the worker's.
//
// Its handler also checks once at the end of the frame it starts in, without an event: a
// TaskRecieved trigger counts when its worker already holds a task, a TaskCancelled trigger when
// it holds none.
class WorkerComponentTrigger
    : public TriggerWithLevelObject<WorkerComponentEvent, WorkerComponentEventType, WorkerComponent> {
 public:
  // Authored fields: those of TriggerWithLevelObject and possibleTasks.
  static void Describe(engine::TypeDescription<WorkerComponentTrigger>& d);

  bool EventFitsConditions(const WorkerComponentEvent* event, const Handler& handler) const override;
  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const WorkerComponentEvent* event) const override;

 protected:
  std::unique_ptr<::Vantor::Common::Triggers::ITriggerHandler> MakeHandler(
      Vantor::Game::LevelObject::LevelObject* levelObject) const override;

 private:
  std::vector<const TaskManagement::Task*> _possibleTasks;
};

}  // namespace Vantor::Game::LevelObject::Components::Worker
