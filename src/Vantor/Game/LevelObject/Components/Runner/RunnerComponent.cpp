/*
 * Sends a navigation agent where the current state says and reports the walk through events.
 * Activation subscribes to bonus events and computes the speed factor; once activation is complete
 * a destination is chosen and _running is set. OnFrame then watches the agent and, on the first
 * frame without a next point, clears _running and finishes the walk, so one walk finishes once.
 * Goods from AddToBackpack wait in _backpack until a finished walk whose state asks for unloading
 * moves them into the level. Deactivation undoes the destination, the flag and the subscription.
 */
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"

#include <stdexcept>

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/RunnerSpeedBonus.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerBackpackEvent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Runner {

using ::Vantor::Common::Events::EventManager;
using Speed = Bonuses::LevelObjectBonuses::Speed::RunnerSpeedBonus;

void RunnerComponentState::Describe(engine::TypeDescription<RunnerComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Optional("targetWaypointTag", &RunnerComponentState::_targetWaypointTag);
  d.Optional("clearBackpackOnArrival", &RunnerComponentState::_clearBackpackOnArrival);
  d.Optional("runToBlocker", &RunnerComponentState::_runToBlocker);
  // Reports Random against the stateType field while the content is checked, ahead of the
  // exception OnActivationComplete throws for the same value.
  d.Check([](const RunnerComponentState& state, const engine::ReadContext& where) {
    if (state.StateType() == RunnerStateType::Random) {
      where.At("stateType").Error("runner state type \"Random\" is not supported");
    }
  });
}

void RunnerComponentStateSpeedParameter::Describe(engine::TypeDescription<RunnerComponentStateSpeedParameter>& d) {
  d.Field("speed", &RunnerComponentStateSpeedParameter::_speed);
  d.Optional("tags", &RunnerComponentStateSpeedParameter::_tags);
}

void RunnerComponent::Describe(engine::TypeDescription<RunnerComponent>& d) {
  d.Base<BaseComponent>();
  d.Optional("animatorBackpackParameter", &RunnerComponent::_animatorBackpackParameter);
  d.Optional("animatorVelocityXParameter", &RunnerComponent::_animatorVelocityXParameter);
  d.Optional("animatorVelocityYParameter", &RunnerComponent::_animatorVelocityYParameter);
  d.Optional("animatorSpeedBonusParameter", &RunnerComponent::_animatorSpeedBonusParameter);
  d.Optional("speedParameters", &RunnerComponent::_speedParameters);
}

void RunnerComponent::OnCreated() {
  BaseComponent::OnCreated();
  _resultSpeedBonus = 1.0f;
  _agent = GetSceneObject().GetComponent<NavGraph::NavGraphAgent>();
  if (_speedParameters.empty()) {
    // The list should hold at least one speed; without one the agent keeps the speed it has.
    engine::Log::Warning("RunnerComponent on \"" + GetSceneObject().Name() +
                         "\" has no speed parameters; the agent keeps its speed");
  } else if (auto* agent = _agent.Get()) {
    // This sets only the base speed, once. Bonuses travel separately through the agent's
    // SpeedBonus, so a bonus that comes or goes never needs the base speed restored.
    agent->SetSpeed(_speedParameters.front().Speed());
  }
  _backpack.clear();
  _animator = GetSceneObject().GetComponent<engine::Animator>();
  if (_animator) _animatorParametersForTags.clear();
}

std::optional<RunnerStateType> RunnerComponent::CurrentStateType() const {
  if (!Active() || !CurrentState()) return std::nullopt;
  return CurrentState()->StateType();
}

void RunnerComponent::SetAnimatorFloat(const std::string& parameter, float value) const {
  // The parameter names are optional in content, so an empty one means there is nothing to drive.
  // Handling that and a missing animator here spares the callers both tests.
  if (parameter.empty()) return;
  if (auto* animator = _animator.Get()) animator->SetFloat(parameter, value);
}

void RunnerComponent::ActivateCurrentState() {
  // The flag keeps a second activation without a deactivation in between from registering the same
  // listener twice.
  if (!_listeningForBonuses) {
    EventManager::Instance()->AddEventListener<Bonuses::BonusEvent, &RunnerComponent::OnBonusEvent>(this);
    _listeningForBonuses = true;
  }
  // The listener hears only later changes, so bonuses already in force have to be read now.
  RefreshResultSpeedBonus();
}

void RunnerComponent::OnActivationComplete() {
  NavGraph::NavGraphAgent* agent = _agent.Get();
  RunnerComponentEventType subtype = RunnerComponentEventType::Idle;
  switch (CurrentState()->StateType()) {
    case RunnerStateType::TaggedWaypoint: {
      // The first reachable tagged place, in the engine's order; not the nearest.
      subtype = RunnerComponentEventType::TargetWaypointNotFound;
      // The subtype starts as not found and changes only when a route is accepted. A missing
      // agent, a missing graph, no tagged object with a point, or no route therefore end alike:
      // TargetWaypointNotFound, with _running not set.
      NavGraph::NavGraph* graph = NavGraph::NavGraph::ExistingInstance();
      if (agent && graph) {
        for (engine::SceneObject* object : GetSceneObject().GetWorld().FindObjectsWithTag(CurrentState()->TargetWaypointTag())) {
          auto* point = object->GetComponent<NavGraph::NavGraphPoint>();
          if (!point) continue;
          if (graph->GetPath(*agent, point->AffectedEdges(), nullptr, false) < NavGraph::NavGraph::NoRoute) {
            agent->SetDestination(&point->AffectedEdges());
            _running = true;
            subtype = RunnerComponentEventType::StartRunning;
            break;
          }
        }
      }
      break;
    }
    case RunnerStateType::Task: {
      auto* worker = GetSceneObject().GetComponent<Worker::WorkerComponent>();
      // Without a worker the destination is null, the same value deactivation uses to drop a
      // route. _running is set all the same, so if the agent then has no next point, the next
      // OnFrame completes the walk and CompleteRunning follows StartRunning.
      if (agent) agent->SetDestination(worker ? worker->TaskWaypoint() : nullptr);
      _running = true;
      subtype = RunnerComponentEventType::StartRunning;
      break;
    }
    // The throw leaves before the dispatch below, so this state is announced by no event.
    case RunnerStateType::Random:
      // An authoring error (validation reports it); the engine logs it and the level goes on.
      throw std::logic_error("RunnerComponent on \"" + GetSceneObject().Name() +
                             "\": the runner state type Random is not implemented");
    case RunnerStateType::Idle:
      subtype = RunnerComponentEventType::Idle;
      break;
  }
  // Dispatched after the destination and _running are set, so a listener that asks Running() gets
  // an answer that agrees with the subtype.
  EventManager::Instance()->DispatchEvent(RunnerComponentEvent(subtype, this));
}

void RunnerComponent::DeactivateCurrentState() {
  if (auto* agent = _agent.Get()) agent->SetDestination(nullptr);
  // Left set, the flag would make a later OnFrame take the dropped destination for an arrival and
  // complete a walk that was broken off.
  _running = false;
  // The runner can be switched off when no event manager exists. The listening flag is cleared
  // either way, so the next activation registers again.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Bonuses::BonusEvent, &RunnerComponent::OnBonusEvent>(this);
  }
  _listeningForBonuses = false;
}

void RunnerComponent::OnFrame() {
  NavGraph::NavGraphAgent* agent = _agent.Get();
  if (!agent) return;
  // A bonus event changes only the stored factor; it reaches the agent here, at the next frame.
  agent->SpeedBonus = _resultSpeedBonus;
  if (agent->NextPoint()) {
    const engine::Vector3 position = GetTransform().Position();
    const engine::Vector2 next = *agent->NextPoint();
    const engine::Vector2 center = agent->Center();
    // The agent's center is an offset from the object's position, so their sum is where the agent
    // stands. The animator gets the remaining distance on each axis, not a unit direction: with
    // position.x 2, center.x 0.5 and next.x 4 it receives 1.5, and the value shrinks as the point
    // comes nearer.
    SetAnimatorFloat(_animatorVelocityXParameter, next.x - (position.x + center.x));
    SetAnimatorFloat(_animatorVelocityYParameter, next.y - (position.y + center.y));
  } else if (_running) {
    // Cleared before RunComplete, because a listener to its events may start a new walk and set
    // the flag again; clearing it afterwards would lose that walk's completion.
    _running = false;
    RunComplete();
  }
}

void RunnerComponent::RunComplete() {
  const std::optional<RunnerStateType> type = CurrentStateType();
  if (!type || *type == RunnerStateType::Idle) return;
  // Unloading comes before the announcement, so when there is a level, listeners to
  // CompleteRunning find the goods already delivered.
  if (CurrentState()->ClearBackpackOnArrival()) MoveBackpackToLevelResources();
  EventManager::Instance()->DispatchEvent(RunnerComponentEvent(RunnerComponentEventType::CompleteRunning, this));
}

void RunnerComponent::AddToBackpack(const std::vector<Resources::ResourceValue>* resourceValues) {
  // A list that is present but empty still sets the animator parameter, though the backpack gains
  // nothing. The values are copied, so the caller's list need not outlive the call.
  if (!resourceValues) return;
  SetAnimatorFloat(_animatorBackpackParameter, 1.0f);
  _backpack.insert(_backpack.end(), resourceValues->begin(), resourceValues->end());
}

void RunnerComponent::MoveBackpackToLevelResources() {
  auto* level = Level::Level::ExistingInstance();
  if (!level) {
    // Goods reach the stock only through the level; without one they stay in the backpack.
    engine::Log::Warning("RunnerComponent on \"" + GetSceneObject().Name() +
                         "\" cannot unload its backpack: there is no level");
    return;
  }
  // Set only once a level is known to exist, so a runner that keeps its goods also keeps its
  // loaded look.
  SetAnimatorFloat(_animatorBackpackParameter, 0.0f);
  std::vector<const Resources::ResourceValue*> delivered;
  for (const Resources::ResourceValue& value : _backpack) {
    // Records are not merged: two entries for the same resource make two calls and two delivered
    // records.
    level->ModifyResourceCount(value);
    // These pointers lead into _backpack itself, so it must neither grow nor be cleared until the
    // event has been delivered. That is why the clear comes last.
    delivered.push_back(&value);
  }
  EventManager::Instance()->DispatchEvent(
      RunnerBackpackEvent(RunnerBackpackEventType::ResourcesMovedToTheLevel, this, delivered));
  _backpack.clear();
}

void RunnerComponent::RefreshResultSpeedBonus() {
  // 1 is the neutral factor and stays in place when there is no level to ask.
  _resultSpeedBonus = 1.0f;
  auto* level = Level::Level::ExistingInstance();
  if (!level) return;
  // The factor is rebuilt from the bonuses now in force instead of being adjusted by the one that
  // changed, so an ended bonus needs no division to undo it. Modifiers of 1.5 and 2 give 3; with
  // the second gone, the next refresh gives 1.5.
  _resultSpeedBonus = Bonuses::LevelObjectBonuses::ProductOfAffecting<Speed>(*level, LevelObject(), &Speed::SpeedModifier);
  SetAnimatorFloat(_animatorSpeedBonusParameter, _resultSpeedBonus);
}

void RunnerComponent::OnBonusEvent(const Bonuses::BonusEvent& event) {
  // The cast yields null for other kinds of bonus and for a null target, and both are ignored. The
  // event's subtype is not looked at, since the full recount suits any change.
  const auto* bonus = dynamic_cast<const Speed*>(event.Target());
  if (bonus && bonus->IsLevelObjectAffected(LevelObject())) RefreshResultSpeedBonus();
}

}  // namespace Vantor::Game::LevelObject::Components::Runner

// Random keeps its name here so that content using it can be read and then turned down by the
// check in Describe, with a message of its own.
ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Runner::RunnerStateType, "RunnerStateType",
                     {{"TaggedWaypoint", Vantor::Game::LevelObject::Components::Runner::RunnerStateType::TaggedWaypoint},
                      {"Task", Vantor::Game::LevelObject::Components::Runner::RunnerStateType::Task},
                      {"Random", Vantor::Game::LevelObject::Components::Runner::RunnerStateType::Random},
                      {"Idle", Vantor::Game::LevelObject::Components::Runner::RunnerStateType::Idle}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Runner::RunnerComponentState, "RunnerComponentState")
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Runner::RunnerComponentStateSpeedParameter,
                       "RunnerComponentStateSpeedParameter")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::Runner::RunnerComponent, "RunnerComponent")
