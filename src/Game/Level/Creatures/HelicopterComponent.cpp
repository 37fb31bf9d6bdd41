/*
 * Joins two events into one rescue. A TaskStarted event for the configured task stores the task's
 * target in victimPrefab; a later CompleteRunning event from this object's own runner moves that
 * target, changes its state and clears the reference. victimPrefab is the only link between the
 * two handlers, so a run that completes with nothing stored has no effect.
 */
#include "Game/Level/Creatures/HelicopterComponent.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::Components::Runner::RunnerComponent;
using ::Vantor::Game::LevelObject::Components::Runner::RunnerComponentEvent;
using ::Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType;
using ::Vantor::Game::TaskManagement::TaskInQueueEvent;
using ::Vantor::Game::TaskManagement::TaskManagerEventType;

void HelicopterComponent::Describe(engine::TypeDescription<HelicopterComponent>& d) {
  d.Field("collectVictimTask", &HelicopterComponent::collectVictimTask);
  d.Field("DesantPointTag", &HelicopterComponent::DesantPointTag);
}

void HelicopterComponent::OnEnabled() {
  // Looked up before the _listening guard, so a repeated OnEnabled refreshes the point without
  // subscribing a second time.
  desantPoint = engine::Ref<engine::SceneObject>(GetSceneObject().GetWorld().FindWithTag(DesantPointTag));
  if (!desantPoint) engine::Log::Warning(GetSceneObject().Name() + ": no drop-off point tagged \"" + DesantPointTag + "\"");
  if (_listening) return;
  auto* bus = EventManager::Instance();
  bus->AddEventListener<TaskInQueueEvent, &HelicopterComponent::OnTaskInQueueEvent>(this);
  bus->AddEventListener<RunnerComponentEvent, &HelicopterComponent::OnRunnerEvent>(this);
  _listening = true;
}

void HelicopterComponent::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TaskInQueueEvent, &HelicopterComponent::OnTaskInQueueEvent>(this);
    bus->RemoveEventListener<RunnerComponentEvent, &HelicopterComponent::OnRunnerEvent>(this);
  }
}

void HelicopterComponent::OnTaskInQueueEvent(const TaskInQueueEvent& event) {
  const auto* queued = event.Target();
  // Tasks are compared by pointer. The null test on collectVictimTask keeps a helicopter without a
  // task from matching an entry whose own task is null.
  if (event.EventSubtype() != TaskManagerEventType::TaskStarted || !queued || !collectVictimTask || queued->GetTask() != collectVictimTask) return;
  LevelObject* victim = queued->Target();
  if (!victim) return;
  // There is room for one victim: another matching start before the run completes replaces the
  // stored one.
  victimPrefab = engine::Ref<engine::SceneObject>(&victim->GetSceneObject());
  engine::Log::Message("PickUp");
}

void HelicopterComponent::OnRunnerEvent(const RunnerComponentEvent& event) {
  if (event.EventSubtype() != RunnerComponentEventType::CompleteRunning || !event.Target()) return;
  // The event's target is already known to be non-null here, so an object without a
  // RunnerComponent cannot match by comparing null with null.
  if (event.Target() != GetSceneObject().GetComponent<RunnerComponent>() || !victimPrefab) return;
  // The move comes before the state change, so whatever reacts to "RunToBase" finds the victim at
  // the drop-off point. Without such a point the victim stays where it is but still changes state.
  if (desantPoint) victimPrefab->GetTransform().SetPosition(desantPoint->GetTransform().Position());
  if (auto* victim = victimPrefab->GetComponent<LevelObject>()) victim->SetCurrentStateName("RunToBase");
  victimPrefab = {};
  engine::Log::Message("DropOff");
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::HelicopterComponent, "HelicopterComponent")
