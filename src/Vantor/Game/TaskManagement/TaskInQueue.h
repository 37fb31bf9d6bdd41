#pragma once

#include <memory>
#include <vector>

#include "Vantor/Game/Resources/ResourceValue.h"
#include "Vantor/Game/TaskManagement/TaskCost.h"
#include "engine/Ref.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::LevelObject::Components::Worker {
class WorkerComponent;
}

namespace Vantor::Game::TaskManagement {

class Task;

// One queued order: the object it was ordered on, the object where the work is done, the workers
// assigned so far, the worker places still open (one entry per worker still needed) and the goods
// it costs. Costs are computed against the initiator when the order is made.
class TaskInQueue : public std::enable_shared_from_this<TaskInQueue> {
 public:
  using WorkerComponent = LevelObject::Components::Worker::WorkerComponent;

  TaskInQueue(const Task* task, LevelObject::LevelObject* initiator, LevelObject::LevelObject* target);
  TaskInQueue(const TaskInQueue&) = delete;
  TaskInQueue& operator=(const TaskInQueue&) = delete;

  // None once the object is destroyed.
  LevelObject::LevelObject* Initiator() const { return _initiator.Get(); }
  LevelObject::LevelObject* Target() const { return _target.Get(); }
  // Whether a target was given (so that a destroyed target can be told from none).
  bool TargetDestroyed() const { return _hadTarget && !_target; }
  const Task* GetTask() const { return _task; }
  // Assigned workers in assignment order; a destroyed one reads as none.
  const std::vector<engine::Ref<WorkerComponent>>& Workers() const { return _workers; }
  std::vector<engine::Ref<WorkerComponent>>& MutableWorkers() { return _workers; }
  bool HasWorker(const WorkerComponent* worker) const;
  const std::vector<TaskCost>& WorkerCosts() const { return _workerCosts; }
  std::vector<TaskCost>& MutableWorkerCosts() { return _workerCosts; }
  const std::vector<TaskCost>& ResourceCosts() const { return _resourceCosts; }

  // What paying the goods actually took from the stock, per cost, in order; a cancellation gives
  // back exactly this, so that a change the level dropped (a freeze) or clamped is never refunded
  // as if it had been paid.
  const std::vector<Resources::ResourceValue>& Paid() const { return _paid; }
  void AddPaid(Resources::ResourceValue paid) { _paid.push_back(paid); }

 private:
  engine::Ref<LevelObject::LevelObject> _initiator;
  engine::Ref<LevelObject::LevelObject> _target;
  bool _hadTarget = false;
  const Task* _task;
  std::vector<engine::Ref<WorkerComponent>> _workers;
  std::vector<TaskCost> _workerCosts;
  std::vector<TaskCost> _resourceCosts;
  std::vector<Resources::ResourceValue> _paid;
};

}  // namespace Vantor::Game::TaskManagement
