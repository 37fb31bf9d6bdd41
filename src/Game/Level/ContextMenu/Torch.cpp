/*
 * Announces that a torch's level object has entered one of its listed states. Each torch listens
 * to level object events from creation to destruction, drops those of other objects, and raises
 * the shared EnabledHandler with its own ID.
 */
#include "Game/Level/ContextMenu/Torch.h"

#include <algorithm>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::ContextMenu {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;

// Static, so one subscription hears every torch; the ID passed along tells them apart.
engine::Callbacks<int> Torch::EnabledHandler;

void Torch::Describe(engine::TypeDescription<Torch>& d) {
  d.Field("enabledStates", &Torch::enabledStates);
  d.Optional("ID", &Torch::ID);
}

void Torch::OnCreated() {
  levelObject = engine::Ref<::Vantor::Game::LevelObject::LevelObject>(
      GetSceneObject().GetComponent<::Vantor::Game::LevelObject::LevelObject>());
  EventManager::Instance()->AddEventListener<LevelObjectEvent, &Torch::OnLevelObjectEvent>(this);
  _listening = true;
}

void Torch::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent, &Torch::OnLevelObjectEvent>(this);
}

void Torch::OnLevelObjectEvent(const LevelObjectEvent& event) {
  // The event manager is shared, so changes of other objects arrive here too. The null test comes
  // before the comparison, so a torch without a level object ignores everything.
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || !levelObject || event.Target() != levelObject.Get()) return;
  const std::string& state = levelObject->CurrentStateName();
  // Raised per matching change: with states A and B listed, going from A to B raises it again. An
  // empty list never raises it.
  if (std::find(enabledStates.begin(), enabledStates.end(), state) != enabledStates.end()) EnabledHandler.Raise(ID);
}

}  // namespace Level::ContextMenu

ENGINE_REGISTER_COMPONENT(Level::ContextMenu::Torch, "Torch")
