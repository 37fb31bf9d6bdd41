/*
 * Carries the completion of a task over to the state of another level object. It listens to task
 * queue events only while enabled, and the handler lets an event through only if its kind, its
 * task and its object all match.
 */
#include "Game/Level/Scripting/SwitcherComponent.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

using Vantor::Game::TaskManagement::TaskInQueueEvent;

void SwitcherComponent::Describe(engine::TypeDescription<SwitcherComponent>& d) {
  d.Field("turnOff", &SwitcherComponent::turnOff);
  d.Field("targetObject", &SwitcherComponent::targetObject);
  d.Field("state", &SwitcherComponent::state);
}

void SwitcherComponent::OnEnabled() {
  if (_listening) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<TaskInQueueEvent, &SwitcherComponent::OnTaskInQueueEvent>(this);
  _listening = true;
}

void SwitcherComponent::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  // The manager may no longer exist at this point; the flag is cleared either way.
  if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TaskInQueueEvent, &SwitcherComponent::OnTaskInQueueEvent>(this);
  }
}

void SwitcherComponent::OnTaskInQueueEvent(const TaskInQueueEvent& event) {
  const auto* queued = event.Target();
  if (event.EventSubtype() != Vantor::Game::TaskManagement::TaskManagerEventType::TaskComplete || !queued) return;
  // An unset turnOff must not match a queued entry that has no task, hence the second test.
  if (queued->GetTask() != turnOff || !turnOff) return;
  // The same task can be queued for other objects, so only a completion on this object counts.
  if (queued->Target() != GetSceneObject().GetComponent<Vantor::Game::LevelObject::LevelObject>()) return;
  if (auto* target = targetObject.Get()) target->SetCurrentStateName(state);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::SwitcherComponent, "SwitcherComponent")
