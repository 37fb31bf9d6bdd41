/*
 * Moves a level object from one named state to another when it is pressed. OnFirstFrame finds the
 * object on the same scene object and subscribes to mouse events, OnLevelMouseEvent filters them
 * and changes the state, and OnDestroyed unsubscribes.
 */
#include "Game/Level/ContextMenu/ClickableObject.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::ContextMenu {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Level::LevelMouseEvent;
using ::Vantor::Game::Level::LevelMouseEventType;

void ClickableObject::Describe(engine::TypeDescription<ClickableObject>& d) {
  d.Field("clickableState", &ClickableObject::clickableState);
  d.Field("targetState", &ClickableObject::targetState);
}

void ClickableObject::OnFirstFrame() {
  _levelObject = engine::Ref<::Vantor::Game::LevelObject::LevelObject>(
      GetSceneObject().GetComponent<::Vantor::Game::LevelObject::LevelObject>());
  // The flag keeps the handler from being added twice and tells OnDestroyed whether there is
  // anything to remove.
  if (_listening) return;
  EventManager::Instance()->AddEventListener<LevelMouseEvent, &ClickableObject::OnLevelMouseEvent>(this);
  _listening = true;
}

void ClickableObject::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelMouseEvent, &ClickableObject::OnLevelMouseEvent>(this);
  }
}

void ClickableObject::OnLevelMouseEvent(const LevelMouseEvent& event) {
  if (event.EventSubtype() != LevelMouseEventType::MouseDown) return;
  auto* levelObject = _levelObject.Get();
  // The event reports its target as a mouse handler, so the object is cast to that interface
  // before the pointers are compared.
  if (!levelObject || dynamic_cast<::Vantor::Game::Level::IOnLevelMouseHandler*>(levelObject) != event.Target()) return;
  const auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  // The state is tested at each press: once the object has left clickableState, further presses do
  // nothing until it returns there.
  if (!level || !level->Started() || levelObject->CurrentStateName() != clickableState) return;
  levelObject->SetCurrentStateName(targetState);
}

}  // namespace Level::ContextMenu

ENGINE_REGISTER_COMPONENT(Level::ContextMenu::ClickableObject, "ClickableObject")
