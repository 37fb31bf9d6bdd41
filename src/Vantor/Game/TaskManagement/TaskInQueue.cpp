/*
 * Splits a task's current costs into open worker places and goods when the order is made, and
 * looks up assigned workers.
 */
#include "Vantor/Game/TaskManagement/TaskInQueue.h"

#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"

namespace Vantor::Game::TaskManagement {

TaskInQueue::TaskInQueue(const Task* task, LevelObject::LevelObject* initiator, LevelObject::LevelObject* target)
    : _initiator(initiator), _target(target), _hadTarget(target != nullptr), _task(task) {
  if (!task) return;
  for (const TaskCost& cost : task->GetCurrentCosts(initiator)) {
    if (cost.IsWorkerCost()) {
      // A worker cost of 3 becomes three entries, so that each assignment can erase exactly one.
      // Every copy still carries the count 3, so open places are counted by entries, not by
      // ResourceCount.
      for (int i = 0; i < cost.ResourceCount(); ++i) _workerCosts.push_back(cost);
    } else {
      _resourceCosts.push_back(cost);
    }
  }
}

bool TaskInQueue::HasWorker(const WorkerComponent* worker) const {
  // Null is refused first, because the reference to a destroyed worker also reads as null and
  // would match it.
  if (!worker) return false;
  for (const auto& assigned : _workers) {
    if (assigned.Get() == worker) return true;
  }
  return false;
}

}  // namespace Vantor::Game::TaskManagement
