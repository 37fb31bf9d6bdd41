/*
 * Narrows the level object events on the shared event manager down to one virtual call for the
 * behaviour's own object. StartListening finds that object and subscribes, the handler filters,
 * and StopListening undoes the subscription.
 */
#include "Game/Level/Scripting/OwnStateListener.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"

namespace Level::Scripting {

using Vantor::Game::LevelObject::LevelObjectEvent;

void OwnStateListener::StartListening() {
  // Looked up before the guard, so a repeated call refreshes the object without subscribing twice.
  _own = GetSceneObject().GetComponent<Vantor::Game::LevelObject::LevelObject>();
  if (_listening) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<LevelObjectEvent, &OwnStateListener::OnLevelObjectEvent>(this);
  _listening = true;
}

void OwnStateListener::StopListening() {
  if (!_listening) return;
  _listening = false;
  // The manager may already be gone, and then there is nothing to unsubscribe from.
  if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelObjectEvent, &OwnStateListener::OnLevelObjectEvent>(this);
  }
}

void OwnStateListener::SetState(Vantor::Game::LevelObject::LevelObject* levelObject, const std::string& stateName) {
  if (levelObject) levelObject->SetCurrentStateName(stateName);
}

void OwnStateListener::OnLevelObjectEvent(const LevelObjectEvent& event) {
  Vantor::Game::LevelObject::LevelObject* own = _own.Get();
  // Events of other level objects arrive here too. Without an own object nothing is passed on.
  if (!own || event.Target() != own || event.EventSubtype() != Vantor::Game::LevelObject::LevelObjectEventType::StateChanged) return;
  OnOwnStateChanged(own->CurrentStateName());
}

}  // namespace Level::Scripting
