#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::LevelObject::Components::Work {
class WorkComponent;
struct WorkpointInfo;
}  // namespace Vantor::Game::LevelObject::Components::Work
namespace Vantor::Game::LevelObject::Components::Worker {
class WorkerComponent;
}
namespace Vantor::Game::Resources {
class WorkerResource;
}
namespace Vantor::Game::NavGraph {
class NavGraphAgent;
class NavGraphPoint;
}

namespace Vantor::Game::TaskManagement {

class Task;
class TaskInQueue;

// The level's dispatcher of work, one per level scene. It keeps the workers on the level and the
// queue of ordered tasks. Ordering checks that the task is possible, finds its target, queues it
// and pays its goods at once. At the end of every frame, paused or not, it gives each queued task
// with an open worker place at most one free worker: the one of a fitting kind nearest, along the
// graph, to a free work point of the target. Work components report completion; the context menu
// and game rules cancel. Then workers and work points are released, cancellation refunds the goods,
// and a finished task that names a follow-up has it ordered at the end of the frame.
class TaskManager : public Utils::Singleton::SceneSingleton<TaskManager> {
 public:
  using WorkerComponent = LevelObject::Components::Worker::WorkerComponent;

  static void Describe(engine::TypeDescription<TaskManager>& d);

  void Init() override;
  void OnDisabled() override;

  void AddWorker(WorkerComponent* newWorkerComponent);
  void RemoveWorker(WorkerComponent* workerComponent);
  // Orders the task on the initiator; the queued task, or none when the order is ignored (a
  // duplicate, unaffordable, or without a target). Given workers are offered the task first.
  TaskInQueue* AddTask(LevelObject::LevelObject* taskInitiator, const Task* task,
                       const std::vector<engine::Ref<WorkerComponent>>* taskWorkers = nullptr);
  void CancelTask(TaskInQueue& taskInQueue);
  void CompleteTask(TaskInQueue& taskInQueue);
  // Some registered worker of exactly that kind is free.
  bool HasFreeWorkers(const Resources::WorkerResource* workerResource) const;

  const std::vector<std::shared_ptr<TaskInQueue>>& TasksQueue() const { return _tasksQueue; }
  // The registered workers that still exist, in registration order.
  std::vector<WorkerComponent*> TaskWorkers() const;
  bool IsQueued(const TaskInQueue& taskInQueue) const;

  // One assignment pass (the routine runs it at the end of every frame, after any pending follow-up).
  void AssignWorkers();
  // The pass's step for one task: gives it the nearest free worker that can fill one of its open
  // places and reach a free work point of its target (of equal distances, the one registered first),
  // and occupies that work point. The worker given, or none.
  WorkerComponent* AssignWorker(TaskInQueue& task);

 private:
  struct DeferredNextTask {
    engine::Ref<LevelObject::LevelObject> initiator;
    const Task* task = nullptr;
    std::vector<engine::Ref<WorkerComponent>> workers;
  };

  engine::Routine AssignmentRoutine();
  void RunDeferredNextTask();
  static LevelObject::Components::Work::WorkComponent* WorkComponentOf(const TaskInQueue& task);
  void ReleaseWorkers(TaskInQueue& task, bool completing);
  void CancelTasksWithDestroyedTargets();

  // A free worker weighed for a task: the place it would fill and the shortest distance its walk
  // to any free work point could possibly have.
  struct Candidate {
    WorkerComponent* worker;
    const NavGraph::NavGraphAgent* agent;
    std::size_t registration;
    std::size_t place;
    double bound;
  };

  // Fills _agents for the registered workers, unless it is current.
  void FindAgents();

  std::vector<engine::Ref<WorkerComponent>> _taskWorkers;
  // The navigation agent of each registered worker, found once per pass (by registration index);
  // registering or removing a worker makes it stale.
  std::vector<engine::Ref<NavGraph::NavGraphAgent>> _agents;
  bool _agentsCurrent = false;
  // Reused by every pass: the candidates of a task, the kinds of its open places and the spots of
  // its free work points.
  std::vector<Candidate> _candidates;
  std::vector<const Resources::WorkerResource*> _placeKinds;
  std::vector<std::array<double, 2>> _workSpots;
  std::vector<NavGraph::NavGraphPoint*> _sitePoints;
  std::vector<std::shared_ptr<TaskInQueue>> _tasksQueue;
  engine::RoutineHandle _taskCoroutine;
  // The one pending follow-up: ordered at the end of the frame in which its task completed.
  std::unique_ptr<DeferredNextTask> _deferrendNextTask;
};

}  // namespace Vantor::Game::TaskManagement
