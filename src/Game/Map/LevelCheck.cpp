/*
 * Turns a level result into a button's interactivity. OnEnabled fetches the button before it
 * evaluates, and a LevelUnlockEvent runs the same virtual OnLevelUnlock, so an override in a
 * subclass changes both paths. The result is read from the active profile on every evaluation and
 * not cached here.
 */
#include "Game/Map/LevelCheck.h"

#include "Game/Map/MapProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Map {

using Vantor::Common::Events::EventManager;

void LevelCheck::Describe(engine::TypeDescription<LevelCheck>& d) {
  d.Field("activeAfterLevel", &LevelCheck::_activeAfterLevel);
  d.Optional("hide", &LevelCheck::_hide);
  d.Optional("invert", &LevelCheck::_invert);
}

void LevelCheck::OnCreated() {
  Profile::KestraPlayerProfile::Initialize();
  // Once for the element's whole life, so that a hidden element still re-evaluates.
  EventManager::Instance()->AddEventListener<LevelUnlockEvent, &LevelCheck::OnLevelUnlockEvent>(this);
}

void LevelCheck::OnEnabled() {
  _button = GetSceneObject().GetComponent<engine::ui::Button>();
  OnLevelUnlock(nullptr);
}

void LevelCheck::OnDestroyed() {
  // The bus may already be gone at teardown, so there is something to unhook only while an
  // instance exists.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelUnlockEvent, &LevelCheck::OnLevelUnlockEvent>(this);
  }
}

bool LevelCheck::IsActive() const {
  if (!_button) {
    engine::Log::Message("Button is null");
    return false;
  }
  return _button->Interactable();
}

void LevelCheck::SetInteractive(bool interactive) {
  if (auto* button = _button.Get()) button->SetInteractable(interactive);
}

void LevelCheck::OnLevelUnlock(const LevelUnlockEvent*) {
  Profile::KestraPlayerProfile* profile = ActiveMapProfile();
  bool interactive = profile && profile->GetLevelResult(_activeAfterLevel).Complete();
  // Without an active profile the plain answer is closed, which invert turns into open.
  if (_invert) interactive = !interactive;
  SetInteractive(interactive);
  // Switch only on a difference: activating the object leads back here through OnEnabled.
  if (_hide && GetSceneObject().ActiveSelf() != interactive) GetSceneObject().SetActive(interactive);
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::LevelCheck, "LevelCheck")
