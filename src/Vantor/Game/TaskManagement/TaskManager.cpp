#include "Vantor/Game/TaskManagement/TaskManager.h"

#include <algorithm>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/Resources/WorkerResource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::TaskManagement {

using Common::Events::EventManager;
using LevelObject::Components::Work::WorkComponent;
using LevelObject::Components::Work::WorkpointInfo;

namespace {
// Whether a worker may fill a worker place: its kind is that kind or can act as it.
bool CanFill(const LevelObject::Components::Worker::WorkerComponent& worker, const TaskCost& place) {
  const Resources::WorkerResource* kind = worker.WorkerResource();
  const auto* needed = dynamic_cast<const Resources::WorkerResource*>(place.Resource());
  return kind && needed && kind->CanActAS(needed);
}

// The nearest free work point of the site from where the worker stands; none without an agent.
WorkpointInfo NearestFreeWorkpoint(WorkComponent& site, const LevelObject::Components::Worker::WorkerComponent& worker) {
  const auto* agent = worker.GetSceneObject().GetComponent<NavGraph::NavGraphAgent>();
  if (!agent) return {};
  return site.GetNearestFreeWaypointWithDistance(*agent, false);
}
}  // namespace

void TaskManager::Describe(engine::TypeDescription<TaskManager>&) {}

void TaskManager::Init() {
  _taskWorkers.clear();
  _tasksQueue.clear();
  _taskCoroutine = StartRoutine(AssignmentRoutine());
}

void TaskManager::OnDisabled() {
  // The assignment routine stops and does not resume.
  if (_taskCoroutine) StopRoutine(_taskCoroutine);
  _taskCoroutine = {};
}

void TaskManager::AddWorker(WorkerComponent* newWorkerComponent) {
  if (!newWorkerComponent) return;
  for (const auto& worker : _taskWorkers) {
    if (worker.Get() == newWorkerComponent) return;
  }
  _taskWorkers.emplace_back(newWorkerComponent);
}

void TaskManager::RemoveWorker(WorkerComponent* workerComponent) {
  std::erase_if(_taskWorkers, [workerComponent](const engine::Ref<WorkerComponent>& worker) {
    return !worker || worker.Get() == workerComponent;
  });
}

std::vector<TaskManager::WorkerComponent*> TaskManager::TaskWorkers() const {
  std::vector<WorkerComponent*> workers;
  for (const auto& worker : _taskWorkers) {
    if (auto* alive = worker.Get()) workers.push_back(alive);
  }
  return workers;
}

bool TaskManager::IsQueued(const TaskInQueue& taskInQueue) const {
  return std::any_of(_tasksQueue.begin(), _tasksQueue.end(),
                     [&taskInQueue](const std::shared_ptr<TaskInQueue>& queued) { return queued.get() == &taskInQueue; });
}

bool TaskManager::HasFreeWorkers(const Resources::WorkerResource* workerResource) const {
  for (const auto& worker : _taskWorkers) {
    const WorkerComponent* alive = worker.Get();
    if (alive && alive->WorkerResource() == workerResource && alive->IsFree()) return true;
  }
  return false;
}

WorkComponent* TaskManager::WorkComponentOf(const TaskInQueue& task) {
  LevelObject::LevelObject* target = task.Target();
  return target ? target->GetSceneObject().GetComponent<WorkComponent>() : nullptr;
}

TaskInQueue* TaskManager::AddTask(LevelObject::LevelObject* taskInitiator, const Task* task,
                                  const std::vector<engine::Ref<WorkerComponent>>* taskWorkers) {
  if (!task) return nullptr;
  for (const auto& queued : _tasksQueue) {
    if (queued->Initiator() == taskInitiator && queued->GetTask() == task) return nullptr;
  }
  if (!task->IsTaskAvailable(taskInitiator)) return nullptr;
  LevelObject::LevelObject* target = nullptr;
  switch (task->TargetType()) {
    case TaskTargetType::TaskInitiator:
    case TaskTargetType::PreviousTaskTarget:
      target = taskInitiator;
      break;
    case TaskTargetType::LevelObjectWithTags:
      if (auto* level = Level::Level::ExistingInstance()) target = level->GetLevelObjectByTags(task->TargetTags().Tags());
      break;
  }
  if (!target) return nullptr;

  auto queued = std::make_shared<TaskInQueue>(task, taskInitiator, target);
  _tasksQueue.push_back(queued);
  EventManager::Instance()->DispatchEvent(TaskInQueueEvent(TaskManagerEventType::TaskQueued, queued.get()));

  // Goods are paid when the task is queued. What the stock actually gave up is recorded: a freeze
  // drops the change and clamping may shorten it, and a cancellation refunds only what was taken.
  if (auto* level = Level::Level::ExistingInstance()) {
    for (const TaskCost& cost : queued->ResourceCosts()) {
      const float before = level->GetResourceCount(cost.Resource());
      level->ModifyResourceCount(cost.Resource(), -static_cast<float>(cost.ResourceCount()));
      queued->AddPaid(Resources::ResourceValue(cost.Resource(), before - level->GetResourceCount(cost.Resource())));
    }
  }

  if (taskWorkers) {
    WorkComponent* site = WorkComponentOf(*queued);
    for (const auto& offered : std::vector<engine::Ref<WorkerComponent>>(*taskWorkers)) {
      WorkerComponent* worker = offered.Get();
      if (!worker || worker->CurrentTask() || !site) continue;
      auto& places = queued->MutableWorkerCosts();
      for (auto place = places.begin(); place != places.end(); ++place) {
        if (!CanFill(*worker, *place)) continue;
        const WorkpointInfo point = NearestFreeWorkpoint(*site, *worker);
        if (!point.workpoint) continue;
        places.erase(place);
        queued->MutableWorkers().emplace_back(worker);
        worker->StartTask(queued, point.workpoint);
        // Follow-up workers hold their work points as assigned workers do, so that two workers
        // never share one occupable point.
        site->OccupeWorkpoint(point, *worker);
        break;
      }
    }
  }
  return queued.get();
}

void TaskManager::ReleaseWorkers(TaskInQueue& task, bool completing) {
  WorkComponent* site = WorkComponentOf(task);
  for (const auto& assigned : std::vector<engine::Ref<WorkerComponent>>(task.Workers())) {
    WorkerComponent* worker = assigned.Get();
    if (!worker) continue;
    if (completing) {
      worker->CompleteTask();
    } else {
      worker->CancelTask();
    }
    if (site) {
      site->DisoccupeWorkpoint(worker->InstanceId());
    } else if (completing && task.Target() && !task.Target()->GetSceneObject().DestroyRequested()) {
      // A target without a work component. A target already destroyed (the scene ending) or on its
      // way out (replaced by its next form when the work completed) has no points to free and is
      // not worth an error.
      engine::Log::Error("WorkComponent is null");
    }
  }
}

void TaskManager::CancelTask(TaskInQueue& taskInQueue) {
  if (!IsQueued(taskInQueue)) return;
  const std::shared_ptr<TaskInQueue> task = taskInQueue.shared_from_this();
  ReleaseWorkers(*task, false);
  if (WorkComponent* site = WorkComponentOf(*task)) {
    site->StopWork();
    site->SetCurrentTask(nullptr);
  }
  std::erase(_tasksQueue, task);
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->DispatchEvent(TaskInQueueEvent(TaskManagerEventType::TaskCancelled, task.get()));
  }
  if (auto* level = Level::Level::ExistingInstance()) {
    for (const Resources::ResourceValue& paid : task->Paid()) level->ModifyResourceCount(paid.Resource(), paid.Count());
  }
}

void TaskManager::CompleteTask(TaskInQueue& taskInQueue) {
  // A task that is no longer queued was completed or cancelled already.
  if (!IsQueued(taskInQueue)) return;
  const std::shared_ptr<TaskInQueue> task = taskInQueue.shared_from_this();
  ReleaseWorkers(*task, true);
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->DispatchEvent(TaskInQueueEvent(TaskManagerEventType::TaskComplete, task.get()));
  }
  if (const Task* next = task->GetTask()->NextTask()) {
    // Only one follow-up can be pending: a second completion in the same frame replaces the first.
    _deferrendNextTask = std::make_unique<DeferredNextTask>(DeferredNextTask{task->Initiator(), next, task->Workers()});
  }
  std::erase(_tasksQueue, task);
}

void TaskManager::RunDeferredNextTask() {
  if (!_deferrendNextTask) return;
  const std::unique_ptr<DeferredNextTask> deferred = std::move(_deferrendNextTask);
  AddTask(deferred->initiator.Get(), deferred->task, &deferred->workers);
}

void TaskManager::CancelTasksWithDestroyedTargets() {
  for (const auto& task : std::vector<std::shared_ptr<TaskInQueue>>(_tasksQueue)) {
    if (task->TargetDestroyed()) CancelTask(*task);
  }
}

void TaskManager::AssignWorkers() {
  // A task whose target is gone can never be worked: it is cancelled, with its refund.
  CancelTasksWithDestroyedTargets();
  for (const auto& task : std::vector<std::shared_ptr<TaskInQueue>>(_tasksQueue)) {
    if (task->WorkerCosts().empty() || !IsQueued(*task)) continue;
    WorkComponent* site = WorkComponentOf(*task);
    if (!site) continue;  // no work component: no free work point
    WorkerComponent* bestWorker = nullptr;
    size_t bestPlace = 0;
    WorkpointInfo best;
    for (const auto& registered : _taskWorkers) {
      WorkerComponent* worker = registered.Get();
      if (!worker || !worker->IsFree()) continue;
      const auto& places = task->WorkerCosts();
      for (size_t place = 0; place < places.size(); ++place) {
        if (!CanFill(*worker, places[place])) continue;
        const WorkpointInfo point = NearestFreeWorkpoint(*site, *worker);
        if (!point.workpoint) continue;
        // Strictly nearer wins; of equal distances the earlier registered worker stays.
        if (!bestWorker || point.distance < best.distance) {
          bestWorker = worker;
          bestPlace = place;
          best = point;
        }
        break;
      }
    }
    if (!bestWorker) continue;
    auto& places = task->MutableWorkerCosts();
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(bestPlace));
    task->MutableWorkers().emplace_back(bestWorker);
    bestWorker->StartTask(task, best.workpoint);
    site->OccupeWorkpoint(best, *bestWorker);
  }
}

engine::Routine TaskManager::AssignmentRoutine() {
  for (;;) {
    // Every frame's end, whatever the time scale: assignments go on while the level is paused.
    co_await engine::EndOfFrame();
    // The follow-up of a task completed in this frame is ordered first, so that the finished
    // task's workers are offered to it before the pass can give them to other queued tasks.
    RunDeferredNextTask();
    AssignWorkers();
  }
}

}  // namespace Vantor::Game::TaskManagement

ENGINE_REGISTER_COMPONENT(Vantor::Game::TaskManagement::TaskManager, "TaskManager")
