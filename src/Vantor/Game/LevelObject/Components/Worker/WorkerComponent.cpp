/*
 * Registers a unit with the task manager and carries one task at a time from assignment to its
 * end. StartTask stores the task with its waypoint and announces it, an arrival reported by the
 * unit's own runner becomes TaskStarted, and CompleteTask and CancelTask both end in DropTask.
 * ActivateCurrentState and DeactivateCurrentState mirror each other, so registration, resource
 * count and listeners stay paired. The speed bonus is recomputed on activation, on arrival and on
 * matching bonus events.
 */
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/WorkerSpeedBonus.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentEvent.h"
#include "Vantor/Game/NavGraph/IEdgePositionMap.h"
#include "Vantor/Game/Resources/WorkerResource.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Worker {

using ::Vantor::Common::Events::EventManager;
using Speed = Bonuses::LevelObjectBonuses::Speed::WorkerSpeedBonus;

void WorkerComponentState::Describe(engine::TypeDescription<WorkerComponentState>& d) {
  d.Base<BaseComponentState>();
  // Without an authored resource the pointer stays null, and WorkerKind then answers null.
  d.Optional("resource", &WorkerComponentState::_resource);
}

void WorkerComponent::Describe(engine::TypeDescription<WorkerComponent>& d) {
  d.Base<BaseComponent>();
  d.Optional("animatorSpeedBonusParameter", &WorkerComponent::_animatorSpeedBonusParameter);
}

void WorkerComponent::OnCreated() {
  BaseComponent::OnCreated();
  // The runner is looked up once, here; one added to the object later is not picked up.
  _runnerComponent = GetSceneObject().GetComponent<Runner::RunnerComponent>();
}

void WorkerComponent::OnDestroyed() { _currentTask.reset(); }

Runner::RunnerComponent* WorkerComponent::RunnerComponent() const { return _runnerComponent.Get(); }

// An Active worker that has finished its task but still carries goods is not free until its
// backpack is empty.
bool WorkerComponent::IsFree() const {
  const WorkerComponentState* state = CurrentState();
  if (!state || state->StateType() != WorkerComponentStateType::Active || _currentTask) return false;
  const Runner::RunnerComponent* runner = _runnerComponent.Get();
  return !runner || runner->BackpackIsEmpty();
}

const Resources::WorkerResource* WorkerComponentState::WorkerKind() const {
  // The cast is repeated only when the resource differs from the one cast last. A null result is
  // kept too, so a resource that is no worker kind costs one cast as well.
  if (!_kindKnown || _kindOf != _resource) {
    _kind = dynamic_cast<const Resources::WorkerResource*>(_resource);
    _kindOf = _resource;
    _kindKnown = true;
  }
  return _kind;
}

const Resources::WorkerResource* WorkerComponent::WorkerResource() const {
  const WorkerComponentState* state = CurrentState();
  return state ? state->WorkerKind() : nullptr;
}

const NavGraph::IEdgePositionMap* WorkerComponent::TaskWaypoint() const {
  // An empty owner reference can mean that the waypoint never had an owner or that the owner is
  // gone. The flag set in StartTask tells them apart: an ownerless waypoint is still returned, one
  // whose owner is gone is not, as its pointer may dangle.
  if (_taskWaypointOwned && !_taskWaypointOwner) return nullptr;
  return _taskWaypoint;
}

void WorkerComponent::StartTask(const std::shared_ptr<TaskManagement::TaskInQueue>& newTask,
                                const NavGraph::IEdgePositionMap* taskWaypoint) {
  // A second task is ignored without an event, so a caller that must know whether its task was
  // taken has to compare CurrentTask afterwards.
  if (_currentTask) return;
  _currentTask = newTask;
  _taskWaypoint = taskWaypoint;
  _taskWaypointOwner.Reset(taskWaypoint ? taskWaypoint->MapOwner() : nullptr);
  _taskWaypointOwned = taskWaypoint && taskWaypoint->MapOwner();
  // Sent last, so listeners already see the new task and its waypoint.
  EventManager::Instance()->DispatchEvent(WorkerComponentEvent(WorkerComponentEventType::TaskRecieved, this));
}

// Ends the task with the given event subtype, and does nothing without a task, so a repeated
// complete or cancel sends no second event. While the event is delivered the worker is not free
// and StartTask refuses, so a listener cannot hand over the next task from there.
void WorkerComponent::DropTask(int eventSubtype) {
  if (!_currentTask) return;
  // Listeners still find the task in CurrentTask while the event is delivered.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->DispatchEvent(WorkerComponentEvent(static_cast<WorkerComponentEventType>(eventSubtype), this));
  }
  // Reached without an event bus as well: the task is then released unannounced.
  _currentTask.reset();
}

void WorkerComponent::CompleteTask() { DropTask(static_cast<int>(WorkerComponentEventType::TaskComplete)); }
void WorkerComponent::CancelTask() { DropTask(static_cast<int>(WorkerComponentEventType::TaskCancelled)); }

void WorkerComponent::AddResourceValuesToBackpack(const std::vector<Resources::ResourceValue>* resourceValues) {
  if (auto* runner = _runnerComponent.Get()) runner->AddToBackpack(resourceValues);
}

// Needs a current state, which is read without a check. Each state entered adds one unit of its
// own resource, so a change from Active to Busy with the same resource goes +1, -1, +1 and ends at
// one.
void WorkerComponent::ActivateCurrentState() {
  if (auto* manager = TaskManagement::TaskManager::Instance()) manager->AddWorker(this);
  if (auto* level = Level::Level::ExistingInstance()) level->ModifyResourceCount(CurrentState()->Resource(), 1.0f);
  auto* bus = EventManager::Instance();
  bus->AddEventListener<Bonuses::BonusEvent, &WorkerComponent::OnBonusEvent>(this);
  bus->AddEventListener<Runner::RunnerComponentEvent, &WorkerComponent::OnRunnerComponentEvent>(this);
  // Bonuses already in force before the listener was added send no new event, so the value is
  // computed once here.
  RefreshResultSpeedBonus();
}

// Undoes the activation. CurrentState must still be the state being left, or the unit would be
// taken from another state's resource.
void WorkerComponent::DeactivateCurrentState() {
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Bonuses::BonusEvent, &WorkerComponent::OnBonusEvent>(this);
    bus->RemoveEventListener<Runner::RunnerComponentEvent, &WorkerComponent::OnRunnerComponentEvent>(this);
  }
  if (auto* level = Level::Level::ExistingInstance()) level->ModifyResourceCount(CurrentState()->Resource(), -1.0f);
  if (auto* manager = TaskManagement::TaskManager::ExistingInstance()) manager->RemoveWorker(this);
}

void WorkerComponent::OnRunnerComponentEvent(const Runner::RunnerComponentEvent& event) {
  const WorkerComponentState* state = CurrentState();
  if (!state || state->StateType() != WorkerComponentStateType::Active) return;
  Runner::RunnerComponent* runner = event.Target();
  // Events of other units' runners arrive here too; only the one on this level object counts.
  if (!runner || runner->LevelObject() != LevelObject()) return;
  if (event.EventSubtype() != Runner::RunnerComponentEventType::CompleteRunning) return;
  // A run completed in another runner state is not an arrival at a task.
  if (runner->CurrentStateType() != Runner::RunnerStateType::Task) return;
  EventManager::Instance()->DispatchEvent(WorkerComponentEvent(WorkerComponentEventType::TaskStarted, this));
  RefreshResultSpeedBonus();
}

void WorkerComponent::OnBonusEvent(const Bonuses::BonusEvent& event) {
  // Other kinds of bonus, and an event without a target, fail the cast and are ignored.
  const auto* bonus = dynamic_cast<const Speed*>(event.Target());
  if (bonus && bonus->IsLevelObjectAffected(LevelObject())) RefreshResultSpeedBonus();
}

// Computes the bonus from scratch over the level's bonuses instead of adjusting the old value, so
// repeated events cannot accumulate. Without a level it stays at 1, the neutral speed, and the
// animator is left untouched.
void WorkerComponent::RefreshResultSpeedBonus() {
  _resultSpeedBonus = 1.0f;
  auto* level = Level::Level::ExistingInstance();
  if (!level) return;
  _resultSpeedBonus = Bonuses::LevelObjectBonuses::ProductOfAffecting<Speed>(*level, LevelObject(), &Speed::SpeedModifier);
  if (!_animatorSpeedBonusParameter.empty()) {
    if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) {
      animator->SetFloat(_animatorSpeedBonusParameter, _resultSpeedBonus);
    }
  }
}

}  // namespace Vantor::Game::LevelObject::Components::Worker

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Worker::WorkerComponentStateType, "WorkerComponentStateType",
                     {{"Active", Vantor::Game::LevelObject::Components::Worker::WorkerComponentStateType::Active},
                      {"Busy", Vantor::Game::LevelObject::Components::Worker::WorkerComponentStateType::Busy}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Worker::WorkerComponentState, "WorkerComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::Worker::WorkerComponent, "WorkerComponent")
