/*
 * Pays one unit of a resource on the first progress of the work on its own object, then disables
 * itself. The first frame finds the work component and subscribes; disabling, whether from outside
 * or by the payment, ends the subscription through StopListening.
 */
#include "Game/Level/Scripting/WorkTrigger.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

using Vantor::Game::LevelObject::Components::Work::WorkComponent;
using Vantor::Game::LevelObject::Components::Work::WorkComponentEvent;

void WorkTrigger::Describe(engine::TypeDescription<WorkTrigger>& d) { d.Field("resource", &WorkTrigger::resource); }

void WorkTrigger::OnFirstFrame() {
  workComponent = GetSceneObject().GetComponent<WorkComponent>();
  if (_listening) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<WorkComponentEvent, &WorkTrigger::OnWorkComponentEvent>(this);
  _listening = true;
}

void WorkTrigger::OnDisabled() { StopListening(); }

void WorkTrigger::StopListening() {
  // Makes repeated calls harmless, as the listener is removed only if it was added.
  if (!_listening) return;
  _listening = false;
  if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<WorkComponentEvent, &WorkTrigger::OnWorkComponentEvent>(this);
  }
}

void WorkTrigger::OnWorkComponentEvent(const WorkComponentEvent& event) {
  WorkComponent* work = workComponent.Get();
  // Progress events of other work components arrive here too, and progress reported before the
  // work has started does not count.
  if (!work || event.Target() != work || !work->WorkStarted() ||
      event.EventSubtype() != Vantor::Game::LevelObject::Components::Work::WorkComponentEventType::WorkProgress) {
    return;
  }
  // Without a level nothing is paid, yet the trigger still switches itself off below.
  if (auto* level = Vantor::Game::Level::Level::ExistingInstance()) level->ModifyResourceCount(resource, 1.0f);
  SetEnabled(false);  // ends the listening: it pays once
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::WorkTrigger, "WorkTrigger")
