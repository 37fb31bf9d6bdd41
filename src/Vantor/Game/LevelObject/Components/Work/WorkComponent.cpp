/*
 * Runs timed work on a level object. A task queued for the object is remembered, arriving workers
 * are counted while a state is active, and once the state's start rule is met a routine raises
 * WorkProgress from 0 to 1. Finishing fills the workers' backpacks, announces WorkComplete and
 * then completes the task; leaving the state earlier stops the routine and settles the task there.
 * Comparing _currentTask with _workStartedWithTask tells whether the running work belongs to the
 * current task. The component also finds, occupies and frees the work points that workers walk to.
 */
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/WorkSpeedBonus.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/WorkResourcesBonus.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Work/OccupableWorkpoint.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentEvent.h"
#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/animation/Animator.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Work {

using ::Vantor::Common::Events::EventManager;
using TaskManagement::TaskManagerEventType;
using Worker::WorkerComponentEventType;
using SpeedBonus = Bonuses::LevelObjectBonuses::Speed::WorkSpeedBonus;
using ResourcesBonus = Bonuses::LevelObjectBonuses::WorkResourcesBonus;

namespace {
// The smallest positive float: a modifier closer to 1 than this is 1.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
// The pause between two progress steps. Progress is computed from the measured time and not from
// this value, so a late wake-up loses no work.
constexpr double kStepSeconds = 0.1;
}  // namespace

void WorkComponentState::ResourcesForWorker::Describe(engine::TypeDescription<ResourcesForWorker>& d) {
  d.Optional("resourceValues", &ResourcesForWorker::_resourceValues);
}

void WorkComponentState::Describe(engine::TypeDescription<WorkComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Field("workTime", &WorkComponentState::_workTime);
  d.Optional("resourceValuesForWorkers", &WorkComponentState::_resourceValuesForWorkers);
  d.Optional("workersCount", &WorkComponentState::_workersCount);
  d.Check([](const WorkComponentState& state, const engine::ReadContext& where) {
    // This only warns and the state still loads; PerformWork has its own branch for such a time,
    // which avoids dividing by zero.
    if (state._workTime <= 0.0f) {
      engine::Log::Warning(where.File() + "#" + where.Pointer() +
                           "/workTime: a work time of 0 or less completes the work at its first step");
    }
  });
}

// Gives the entry for a worker's place in the order of arrival, or null when the index has no
// entry. The result points into this state: a scaled list is valid only until the next scaled
// call, which refills the same buffer.
const std::vector<Resources::ResourceValue>* WorkComponentState::GetResourcesForWorker(int workerIndex,
                                                                                      float resourceCountModifier) {
  if (workerIndex < 0 || workerIndex >= static_cast<int>(_resourceValuesForWorkers.size())) return nullptr;
  const auto& own = _resourceValuesForWorkers[static_cast<size_t>(workerIndex)].ResourceValues();
  // No positive float is smaller than the epsilon, so only a modifier of exactly 1 takes this path
  // and returns the authored list without copying.
  if (std::fabs(resourceCountModifier - 1.0f) < kEpsilon) return &own;
  _lastScaled.clear();
  // The authored counts stay untouched: a count of 10 with a modifier of 1.5 goes into the buffer
  // as 15, and the next call starts from 10 again.
  for (const Resources::ResourceValue& value : own) {
    _lastScaled.emplace_back(value.Resource(), value.Count() * resourceCountModifier);
  }
  return &_lastScaled;
}

// The list is built on the first call and then reused. It holds pointers into
// _resourceValuesForWorkers, so changing that vector afterwards would leave them dangling.
const std::vector<const Resources::ResourceValue*>& WorkComponentState::GetAllResourcesForWorkers() {
  if (!_allResourcesForWorkers) {
    _allResourcesForWorkers.emplace();
    for (const ResourcesForWorker& entry : _resourceValuesForWorkers) {
      for (const Resources::ResourceValue& value : entry.ResourceValues()) {
        // The comparison is by address, not by content: two workers' entries with the same
        // resource and count are both listed.
        if (std::find(_allResourcesForWorkers->begin(), _allResourcesForWorkers->end(), &value) ==
            _allResourcesForWorkers->end()) {
          _allResourcesForWorkers->push_back(&value);
        }
      }
    }
  }
  return *_allResourcesForWorkers;
}

void WorkComponent::Describe(engine::TypeDescription<WorkComponent>& d) {
  d.Base<BaseComponent>();
  d.Optional("animatorProgressParameter", &WorkComponent::_animatorProgressParameter);
  d.Optional("animatorSpeedBonusParameter", &WorkComponent::_animatorSpeedBonusParameter);
  d.Optional("workPoints", &WorkComponent::_workPoints);
}

void WorkComponent::OnCreated() {
  BaseComponent::OnCreated();
  _workersStarted.clear();
  // Queued tasks are recorded for the component's whole life, active or not.
  EventManager::Instance()->AddEventListener<TaskManagement::TaskInQueueEvent, &WorkComponent::OnTaskInQueueEvent>(this);
  _animator = GetSceneObject().GetComponent<engine::Animator>();
}

// The queue listener was added in OnCreated and is removed here on its own, because StopListening
// covers just the listeners of an active state.
void WorkComponent::OnDestroyed() {
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TaskManagement::TaskInQueueEvent, &WorkComponent::OnTaskInQueueEvent>(this);
  }
  StopListening();
  _currentTask.reset();
  _workStartedWithTask.reset();
}

std::vector<NavGraph::NavGraphPoint*> WorkComponent::WorkPoints() const {
  std::vector<NavGraph::NavGraphPoint*> points;
  FillWorkPoints(points);
  return points;
}

// An authored list takes precedence, with its empty references skipped. The children are searched
// only if the list has no entries at all, so a list of nothing but empty references gives no
// points. The filter on disabled points applies to children alone.
void WorkComponent::FillWorkPoints(std::vector<NavGraph::NavGraphPoint*>& points) const {
  points.clear();
  for (const auto& point : _workPoints) {
    if (point) points.push_back(point.Get());
  }
  if (!_workPoints.empty()) return;
  GetSceneObject().AppendComponentsInChildren<NavGraph::NavGraphPoint>(points);
  std::erase_if(points, [](const NavGraph::NavGraphPoint* point) { return !point->Enabled(); });
}

NavGraph::NavGraphPoint* WorkComponent::GetWorkpoint() const {
  const auto points = WorkPoints();
  return points.empty() ? nullptr : points.front();
}

// Without a graph, or with no reachable free point, the result has a null workpoint and the
// distance NoRoute. The shared scratch list is refilled here, so nothing may rely on its earlier
// contents.
WorkpointInfo WorkComponent::GetNearestFreeWaypointWithDistance(const NavGraph::IEdgePositionMap& fromEdges,
                                                                bool allowBlocked) {
  WorkpointInfo best{nullptr, NavGraph::NavGraph::NoRoute};
  NavGraph::NavGraph* graph = NavGraph::NavGraph::ExistingInstance();
  if (!graph) return best;
  FillWorkPoints(_pointsScratch);
  std::erase_if(_pointsScratch, [](const NavGraph::NavGraphPoint* point) {
    // A point without an OccupableWorkpoint has no limit on workers and always counts as free.
    const auto* occupable = point->GetSceneObject().GetComponent<OccupableWorkpoint>();
    return occupable && occupable->IsOcupied();
  });
  return NearestOfWaypoints(*graph, fromEdges, _pointsScratch, allowBlocked);
}

WorkpointInfo WorkComponent::NearestOfWaypoints(NavGraph::NavGraph& graph, const NavGraph::IEdgePositionMap& fromEdges,
                                                std::span<NavGraph::NavGraphPoint* const> freePoints, bool allowBlocked) {
  // Strictly nearer wins: of equal distances the earlier point.
  WorkpointInfo best{nullptr, NavGraph::NavGraph::NoRoute};
  for (NavGraph::NavGraphPoint* point : freePoints) {
    const float distance = graph.GetPath(fromEdges, point->AffectedEdges(), nullptr, allowBlocked);
    // With distances 7, 4 and 4 the second point is kept. The result holds the address of that
    // point's own edges, by which OccupeWorkpoint recognises it later, so it must not outlive the
    // point.
    if (distance < best.distance) best = {&point->AffectedEdges(), distance};
  }
  return best;
}

void WorkComponent::OccupeWorkpoint(const WorkpointInfo& workpointInfo, const Worker::WorkerComponent& worker) {
  NavGraph::NavGraph* graph = NavGraph::NavGraph::ExistingInstance();
  const auto* agent = worker.GetSceneObject().GetComponent<NavGraph::NavGraphAgent>();
  if (!graph || !agent) return;
  // The chosen point lies at the chosen distance: it was found by this very search, from the same
  // start over the same graph, so it is marked without searching again. Another point at exactly
  // that distance is marked too.
  FillWorkPoints(_pointsScratch);
  for (NavGraph::NavGraphPoint* point : _pointsScratch) {
    auto* occupable = point->GetSceneObject().GetComponent<OccupableWorkpoint>();
    if (!occupable) continue;
    // The address is compared first, which spares the path search for the chosen point itself.
    if (&point->AffectedEdges() == workpointInfo.workpoint ||
        graph->GetPath(*agent, point->AffectedEdges(), nullptr, false) == workpointInfo.distance) {
      occupable->SetOccuped(worker.InstanceId());
    }
  }
}

// Expects the InstanceId that OccupeWorkpoint stored, and frees each point bearing it. A freed
// point keeps its last id, so it can match again, which changes nothing.
void WorkComponent::DisoccupeWorkpoint(int workerId) {
  FillWorkPoints(_pointsScratch);
  for (NavGraph::NavGraphPoint* point : _pointsScratch) {
    auto* occupable = point->GetSceneObject().GetComponent<OccupableWorkpoint>();
    if (occupable && occupable->WorkerId() == workerId) occupable->Disoccuped();
  }
}

void WorkComponent::OccupyWorkpoint(const NavGraph::IEdgePositionMap&) {}

float WorkComponent::WorkTime() const { return CurrentState() ? CurrentState()->WorkTime() : 0.0f; }

// Without a state the answer is the rule that needs no workers, for which CurrentWorkSpeed gives
// 1.
WorkStateType WorkComponent::CurrentStateType() const {
  return CurrentState() ? CurrentState()->StateType() : WorkStateType::WorkStartsWithoutWorkers;
}

// The first state that matches the name wins. Null means that no state matched, while an empty
// list means that the matching state gives nothing. The const_cast is needed because the list is
// built on first use.
const std::vector<const Resources::ResourceValue*>* WorkComponent::GetResourcesForWorker(
    const std::string& levelObjectStateName) {
  for (auto& state : const_cast<std::vector<WorkComponentState>&>(ComponentStates())) {
    if (state.IsLevelObjectStateAffected(levelObjectStateName)) return &state.GetAllResourcesForWorkers();
  }
  return nullptr;
}

bool WorkComponent::HasResorcesForWorker() const {
  return std::any_of(ComponentStates().begin(), ComponentStates().end(),
                     [](const WorkComponentState& state) { return state.HasResourcesForWorkers(); });
}

// Recording a task starts nothing by itself: the start rule is checked on activation and when a
// worker of the task arrives.
void WorkComponent::OnTaskInQueueEvent(const TaskManagement::TaskInQueueEvent& event) {
  TaskManagement::TaskInQueue* task = event.Target();
  if (event.EventSubtype() != TaskManagerEventType::TaskQueued || !task) return;
  if (task->Target() != LevelObject()) return;
  // A later queued task for the same object replaces the current one.
  _workStarted = false;
  // The event carries a plain pointer; taking shared ownership keeps the task alive until this
  // component lets go of it.
  _currentTask = task->shared_from_this();
}

void WorkComponent::UpdateProgressParameter() const {
  if (_animatorProgressParameter.empty()) return;
  if (auto* animator = _animator.Get()) animator->SetFloat(_animatorProgressParameter, WorkProgress);
}

// Progress, arrivals and the started mark are reset before the start check, because work that
// needs no workers begins inside that check and runs its first pass at once.
void WorkComponent::ActivateCurrentState() {
  WorkProgress = 0.0f;
  UpdateProgressParameter();
  _workersStarted.clear();
  _workStarted = false;
  CheckWorkCanBeStarted();
  RefreshResultSpeedBonus();
  // The flag keeps the listeners from being added twice if a state is activated while they are
  // still in place.
  if (!_listening) {
    auto* bus = EventManager::Instance();
    // Only a worker starting its task concerns a work site: the events of workers receiving,
    // completing or dropping tasks pass the site by.
    bus->AddEventListener<&WorkComponent::OnWorkerComponentEvent>(this, WorkerComponentEventType::TaskStarted);
    bus->AddEventListener<Bonuses::BonusEvent, &WorkComponent::OnBonusEvent>(this);
    _listening = true;
  }
}

void WorkComponent::StopListening() {
  if (!_listening) return;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Worker::WorkerComponentEvent, &WorkComponent::OnWorkerComponentEvent>(this);
    bus->RemoveEventListener<Bonuses::BonusEvent, &WorkComponent::OnBonusEvent>(this);
  }
  _listening = false;
}

void WorkComponent::DeactivateCurrentState() {
  // While the scene is torn down (the manager is going too) nothing is completed or cancelled.
  auto* manager = TaskManagement::TaskManager::ExistingInstance();
  // A manager that is itself about to be destroyed is treated like a missing one.
  if (manager && manager->DestroyRequested()) manager = nullptr;
  if (_currentTask && _currentTask == _workStartedWithTask) {
    // Leaving the work state while the task's work runs completes the task, whatever the progress.
    const std::shared_ptr<TaskManagement::TaskInQueue> task = _currentTask;
    // The local copy keeps the task alive during the manager's call, even if listeners make this
    // component drop its own references.
    if (_workStarted) {
      if (manager) manager->CompleteTask(*task);
      StopWork();
    } else if (manager) {
      // Reached, for instance, when the same task was queued again after its work had begun: the
      // queue event clears the started mark but both task references still match.
      manager->CancelTask(*task);
    }
    _currentTask.reset();
  } else {
    // A task whose workers have not all arrived stays queued and stays the current task.
    StopWork();
  }
  StopListening();
}

void WorkComponent::OnWorkerComponentEvent(const Worker::WorkerComponentEvent& event) {
  if (event.EventSubtype() != WorkerComponentEventType::TaskStarted || !_currentTask) return;
  Worker::WorkerComponent* worker = event.Target();
  if (!_currentTask->HasWorker(worker)) return;
  // Arrivals are recorded even after the work has begun. The start check then returns early, but
  // under WorkStartsWithOneWorker the late worker raises CurrentWorkSpeed from the next step on.
  _workersStarted.emplace_back(worker);
  CheckWorkCanBeStarted();
}

// Does nothing once work has started, so further arrivals cannot launch a second routine. All
// rules but WorkStartsWithoutWorkers also need a current task.
void WorkComponent::CheckWorkCanBeStarted() {
  if (_workStarted || !CurrentState()) return;
  const int arrived = static_cast<int>(_workersStarted.size());
  bool start = false;
  switch (CurrentState()->StateType()) {
    case WorkStateType::WorkStartsWithOneWorker:
      start = _currentTask && arrived >= 1;
      break;
    case WorkStateType::WorkStartsWithoutWorkers:
      start = true;
      break;
    case WorkStateType::WorkStartsWithAllWorkers:
      // Workers and worker costs both count: with 2 workers and 1 cost, the work waits for exactly
      // 3 arrivals.
      start = _currentTask && arrived == static_cast<int>(_currentTask->Workers().size() + _currentTask->WorkerCosts().size());
      break;
    case WorkStateType::WorkStartsWithSpecificWorkersCount:
      // More arrivals than asked for also pass. A count of 0 lets the work start on activation if
      // a task is already current.
      start = _currentTask && arrived >= CurrentState()->WorkersCount();
      break;
  }
  if (start) StartWork();
}

void WorkComponent::StartWork() {
  if (_currentTask) {
    EventManager::Instance()->DispatchEvent(
        TaskManagement::TaskInQueueEvent(TaskManagerEventType::TaskStarted, _currentTask.get()));
  }
  // Set before the routine starts, since its first pass dispatches an event. A listener may make
  // the object leave its state there, and DeactivateCurrentState then compares the two tasks.
  _workStartedWithTask = _currentTask;
  // The routine's first pass runs at once and marks the work started.
  _workCoroutine = StartRoutine(PerformWork());
}

// Under WorkStartsWithOneWorker the speed is the sum of the arrived workers' bonuses over the
// number the task needs: bonuses 1 and 1.5 with 4 needed give 2.5 / 4 = 0.625. A worker that no
// longer exists adds nothing, yet the divisor stays. The other rules work at 1.
float WorkComponent::CurrentWorkSpeed() const {
  if (CurrentStateType() != WorkStateType::WorkStartsWithOneWorker) return 1.0f;
  if (!_currentTask) return 0.0f;
  float sum = 0.0f;
  for (const auto& worker : _workersStarted) {
    if (const auto* arrived = worker.Get()) sum += arrived->ResultSpeedBonus();
  }
  const auto needed = static_cast<float>(_currentTask->Workers().size() + _currentTask->WorkerCosts().size());
  return needed > 0.0f ? sum / needed : 0.0f;
}

engine::Routine WorkComponent::PerformWork() {
  // Time is counted from this moment, so with a positive work time the first pass adds next to
  // nothing and mainly reports the start.
  _lastStepTime = static_cast<float>(engine::Time::GameTime());
  _workStarted = true;
  while (WorkProgress < 1.0f) {
    const auto now = static_cast<float>(engine::Time::GameTime());
    const float delta = now - _lastStepTime;
    _lastStepTime = now;
    const float timeScale = engine::Time::TimeScale();
    // Only a time scale above 1 speeds the work further; a scale below 1 counts as 1 here.
    const float scale = timeScale > 1.0f ? timeScale : 1.0f;
    const float workTime = WorkTime();
    if (workTime <= 0.0f) {
      // No time to divide: such work completes at its first step.
      WorkProgress = std::max(WorkProgress, 1.0f);
    } else {
      // A step of 0.1 s with work time 20, scale 1, speed 0.5 and bonus 2 adds 0.1 / 20 * 0.5 * 2
      // = 0.005. The sum is not capped, so the last report may exceed 1.
      WorkProgress += delta * scale / workTime * CurrentWorkSpeed() * _resultSpeedBonus;
    }
    UpdateProgressParameter();
    EventManager::Instance()->DispatchEvent(WorkComponentEvent(WorkComponentEventType::WorkProgress, this));
    // Every step is followed by its wait, the last one too: the work completes one step's wait
    // after the progress report that reached 1, so the bar is seen full before the object changes.
    co_await engine::Seconds(kStepSeconds);
  }
  FinishWork();
}

// Arrivals stop counting first, so the list of workers to reward is settled. The started mark
// stays set until the next activation, a newly queued task or StopWork.
void WorkComponent::FinishWork() {
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Worker::WorkerComponentEvent, &WorkComponent::OnWorkerComponentEvent>(this);
  }
  auto* level = Level::Level::ExistingInstance();
  if (CurrentState() && CurrentState()->HasResourcesForWorkers()) {
    const float modifier =
        level ? Bonuses::LevelObjectBonuses::ProductOfAffecting<ResourcesBonus>(*level, LevelObject(),
                                                                                &ResourcesBonus::ResourceCountModifier)
              : 1.0f;
    int index = 0;
    for (const auto& worker : std::vector<engine::Ref<Worker::WorkerComponent>>(_workersStarted)) {
      // The index advances for vanished workers too, so the others keep the entry of their place
      // in the order of arrival. Workers beyond the authored entries are handed null.
      const auto* values = CurrentState()->GetResourcesForWorker(index++, modifier);
      if (auto* arrived = worker.Get()) arrived->AddResourceValuesToBackpack(values);
    }
  }
  // Copied before the event, because a listener that makes the object leave its state clears the
  // member through StopWork.
  const std::shared_ptr<TaskManagement::TaskInQueue> startedWith = _workStartedWithTask;
  EventManager::Instance()->DispatchEvent(WorkComponentEvent(WorkComponentEventType::WorkComplete, this));
  // A transition that counted WorkComplete may already have completed the task (by leaving the state).
  if (_currentTask && _currentTask == startedWith) {
    // Cleared before the manager is called: if completing the task makes the object leave its
    // state, DeactivateCurrentState finds no current task and does not complete it a second time.
    _currentTask.reset();
    if (auto* manager = TaskManagement::TaskManager::ExistingInstance()) manager->CompleteTask(*startedWith);
  }
}

// Resets the animator's bar but leaves WorkProgress as it was until the next activation. It may be
// reached from inside the routine, when a listener to one of its events makes the object leave its
// state.
void WorkComponent::StopWork() {
  if (!_animatorProgressParameter.empty()) {
    if (auto* animator = _animator.Get()) animator->SetFloat(_animatorProgressParameter, 0.0f);
  }
  if (_workCoroutine) StopRoutine(_workCoroutine);
  _workCoroutine = {};
  _workStarted = false;
  _workStartedWithTask.reset();
}

// The factor is the product of the affecting bonuses, so 1.2 and 1.5 give 1.8. Without a level it
// stays 1 and the animator is not told.
void WorkComponent::RefreshResultSpeedBonus() {
  _resultSpeedBonus = 1.0f;
  auto* level = Level::Level::ExistingInstance();
  if (!level) return;
  _resultSpeedBonus =
      Bonuses::LevelObjectBonuses::ProductOfAffecting<SpeedBonus>(*level, LevelObject(), &SpeedBonus::SpeedModifier);
  if (!_animatorSpeedBonusParameter.empty()) {
    if (auto* animator = _animator.Get()) animator->SetFloat(_animatorSpeedBonusParameter, _resultSpeedBonus);
  }
}

// Any event about a matching speed bonus recomputes the whole product, so gained and lost bonuses
// need no separate handling. Progress already made is kept; the new factor applies from the next
// step. A null target fails the cast and is ignored.
void WorkComponent::OnBonusEvent(const Bonuses::BonusEvent& event) {
  const auto* bonus = dynamic_cast<const SpeedBonus*>(event.Target());
  if (bonus && bonus->IsLevelObjectAffected(LevelObject())) RefreshResultSpeedBonus();
}

}  // namespace Vantor::Game::LevelObject::Components::Work

// A start rule added to the enum needs a name here and a case in CheckWorkCanBeStarted, where a
// rule without a case never starts the work.
ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Work::WorkStateType, "WorkStateType",
                     {{"WorkStartsWithOneWorker", Vantor::Game::LevelObject::Components::Work::WorkStateType::WorkStartsWithOneWorker},
                      {"WorkStartsWithoutWorkers", Vantor::Game::LevelObject::Components::Work::WorkStateType::WorkStartsWithoutWorkers},
                      {"WorkStartsWithAllWorkers", Vantor::Game::LevelObject::Components::Work::WorkStateType::WorkStartsWithAllWorkers},
                      {"WorkStartsWithSpecificWorkersCount",
                       Vantor::Game::LevelObject::Components::Work::WorkStateType::WorkStartsWithSpecificWorkersCount}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Work::WorkComponentState::ResourcesForWorker, "ResourcesForWorker")
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Work::WorkComponentState, "WorkComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::Work::WorkComponent, "WorkComponent")
