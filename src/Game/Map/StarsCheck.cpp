/*
 * Compares the player's total stars with a threshold and writes the answer to a button. OnEnabled
 * finds the button before calling Check, which both enabling and unlock events use; the
 * subscription lasts only while the component is enabled.
 */
#include "Game/Map/StarsCheck.h"

#include "Game/Map/MapProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Map {

using Vantor::Common::Events::EventManager;

void StarsCheck::Describe(engine::TypeDescription<StarsCheck>& d) {
  d.Field("starsToActivate", &StarsCheck::_starsToActivate);
  d.Optional("button", &StarsCheck::_button);
}

void StarsCheck::OnCreated() { Profile::KestraPlayerProfile::Initialize(); }

void StarsCheck::OnEnabled() {
  // An authored button is kept; the one on the same object is looked up only when the reference is
  // empty.
  if (!_button) _button = GetSceneObject().GetComponent<engine::ui::Button>();
  if (!_listening) {
    EventManager::Instance()->AddEventListener<LevelUnlockEvent, &StarsCheck::OnLevelUnlockEvent>(this);
    _listening = true;
  }
  Check();
}

void StarsCheck::OnDisabled() {
  if (!_listening) return;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelUnlockEvent, &StarsCheck::OnLevelUnlockEvent>(this);
  }
  _listening = false;
}

bool StarsCheck::IsActive() const {
  if (!_button) {
    engine::Log::Message("Button is null");
    return false;
  }
  return _button->Interactable();
}

void StarsCheck::Check() {
  Profile::KestraPlayerProfile* profile = ActiveMapProfile();
  // The threshold itself opens the gate: with 30 required, 29 stars keep it locked and 30 unlock
  // it. Without a profile it is locked.
  if (auto* button = _button.Get()) button->SetInteractable(profile && profile->TotalStarsCount() >= _starsToActivate);
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::StarsCheck, "StarsCheck")
