#include "Vantor/Game/TaskManagement/TaskManager.h"

#include <algorithm>
#include <limits>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Work/OccupableWorkpoint.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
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
  _agentsCurrent = false;
}

void TaskManager::RemoveWorker(WorkerComponent* workerComponent) {
  std::erase_if(_taskWorkers, [workerComponent](const engine::Ref<WorkerComponent>& worker) {
    return !worker || worker.Get() == workerComponent;
  });
  _agentsCurrent = false;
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
  _agentsCurrent = false;  // found afresh once per pass: components may have come or gone since
  for (const auto& task : std::vector<std::shared_ptr<TaskInQueue>>(_tasksQueue)) {
    if (task->WorkerCosts().empty() || !IsQueued(*task)) continue;
    AssignWorker(*task);
  }
  _agentsCurrent = false;
}

void TaskManager::FindAgents() {
  if (_agentsCurrent && _agents.size() == _taskWorkers.size()) return;
  _agents.clear();
  for (const auto& registered : _taskWorkers) {
    WorkerComponent* worker = registered.Get();
    _agents.emplace_back(worker ? worker->GetSceneObject().GetComponent<NavGraph::NavGraphAgent>() : nullptr);
  }
  _agentsCurrent = true;
}

TaskManager::WorkerComponent* TaskManager::AssignWorker(TaskInQueue& task) {
  WorkComponent* site = WorkComponentOf(task);
  NavGraph::NavGraph* graph = NavGraph::NavGraph::ExistingInstance();
  // No work component or no graph: no free work point to reach.
  if (!site || !graph || task.WorkerCosts().empty()) return nullptr;

  // The worker to give is the one whose nearest free work point is nearest (strictly nearer wins,
  // so of equal distances the earlier registered). Instead of a path search from every free
  // worker, each worker gets the straight-line bound below which no walk of its can be; the search
  // runs first for the worker of the lowest bound, then only for workers whose bound does not
  // exceed the best distance found. A worker skipped could not have beaten or tied it.
  // The site's free work points are listed once: nothing the weighing below does changes them.
  _workSpots.clear();
  site->FillWorkPoints(_sitePoints);
  std::erase_if(_sitePoints, [](const NavGraph::NavGraphPoint* point) {
    const auto* occupable = point->GetSceneObject().GetComponent<LevelObject::Components::Work::OccupableWorkpoint>();
    return occupable && occupable->IsOcupied();
  });
  for (NavGraph::NavGraphPoint* point : _sitePoints) graph->AppendSpots(point->AffectedEdges(), _workSpots);
  if (_workSpots.empty()) return nullptr;

  _placeKinds.clear();
  for (const TaskCost& place : task.WorkerCosts()) {
    _placeKinds.push_back(dynamic_cast<const Resources::WorkerResource*>(place.Resource()));
  }
  FindAgents();
  _candidates.clear();
  std::size_t lowest = 0;
  for (std::size_t registration = 0; registration < _taskWorkers.size(); ++registration) {
    WorkerComponent* worker = _taskWorkers[registration].Get();
    if (!worker || !worker->IsFree()) continue;
    // The first place the worker can fill; any later one would give it the same work point.
    const Resources::WorkerResource* kind = worker->WorkerResource();
    if (!kind) continue;
    std::size_t place = 0;
    while (place < _placeKinds.size() && !kind->CanActAS(_placeKinds[place])) ++place;
    if (place == _placeKinds.size()) continue;
    const NavGraph::NavGraphAgent* agent = _agents[registration].Get();
    if (!agent) continue;
    const double bound = graph->StraightLineBound(*agent, _workSpots);
    if (bound == std::numeric_limits<double>::infinity()) continue;  // it stands on no edge a search uses
    if (_candidates.empty() || bound < _candidates[lowest].bound) lowest = _candidates.size();
    _candidates.push_back({worker, agent, registration, place, bound});
  }
  if (_candidates.empty()) return nullptr;

  const Candidate* bestCandidate = nullptr;
  WorkpointInfo best;
  auto weigh = [&](const Candidate& candidate) {
    const WorkpointInfo point = WorkComponent::NearestOfWaypoints(*graph, *candidate.agent, _sitePoints, false);
    if (!point.workpoint) return;
    if (!bestCandidate || point.distance < best.distance ||
        (point.distance == best.distance && candidate.registration < bestCandidate->registration)) {
      bestCandidate = &candidate;
      best = point;
    }
  };
  weigh(_candidates[lowest]);
  for (std::size_t i = 0; i < _candidates.size(); ++i) {
    if (i == lowest) continue;
    if (bestCandidate && _candidates[i].bound > static_cast<double>(best.distance)) continue;
    weigh(_candidates[i]);
  }
  if (!bestCandidate) return nullptr;

  WorkerComponent* worker = bestCandidate->worker;
  const std::size_t place = bestCandidate->place;
  _candidates.clear();
  auto& open = task.MutableWorkerCosts();
  open.erase(open.begin() + static_cast<std::ptrdiff_t>(place));
  task.MutableWorkers().emplace_back(worker);
  worker->StartTask(task.shared_from_this(), best.workpoint);
  site->OccupeWorkpoint(best, *worker);
  return worker;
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
