/*
 * Blocks re-creation of a destroyed singleton until a scene-switch event arrives: Wait raises the
 * flag and subscribes, the handler unsubscribes and lowers it.
 */
#include "Vantor/Utils/Singleton/SceneSwitchWaiter.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"

namespace Vantor::Utils::Singleton {

using Common::Events::EventManager;
using Common::SceneManagement::SceneSwitcherEvent;

void SceneSwitchWaiter::Wait() {
  _waiting = true;
  // ExistingInstance never creates a bus, which Instance could do during teardown.
  if (EventManager* bus = EventManager::ExistingInstance()) {
    // Removing first keeps repeated waits from stacking up registrations.
    bus->RemoveEventListener<SceneSwitcherEvent, &SceneSwitchWaiter::OnSceneSwitcherEvent>(this);
    bus->AddEventListener<SceneSwitcherEvent, &SceneSwitchWaiter::OnSceneSwitcherEvent>(this);
  }
}

void SceneSwitchWaiter::OnSceneSwitcherEvent(const SceneSwitcherEvent&) {
  if (EventManager* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<SceneSwitcherEvent, &SceneSwitchWaiter::OnSceneSwitcherEvent>(this);
  }
  _waiting = false;
}

}  // namespace Vantor::Utils::Singleton
