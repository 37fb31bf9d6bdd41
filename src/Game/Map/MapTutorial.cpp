/*
 * Opens a panel once per player, using a persistent counter in the profile as the memory. Check
 * holds the whole decision and may run any number of times; OnEnabled calls it directly and then
 * subscribes, so that later unlocks reach it as well.
 */
#include "Game/Map/MapTutorial.h"

#include "Game/Map/MapProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Map {

using Vantor::Common::Events::EventManager;

void MapTutorial::Describe(engine::TypeDescription<MapTutorial>& d) {
  d.Field("tutorialWindow", &MapTutorial::_tutorialWindow);
}

void MapTutorial::OnCreated() { Profile::KestraPlayerProfile::Initialize(); }

void MapTutorial::OnEnabled() {
  Check();
  // The flag keeps the subscription single, and OnDisabled clears it so that the next enabling
  // subscribes again.
  if (!_listening) {
    EventManager::Instance()->AddEventListener<LevelUnlockEvent, &MapTutorial::OnLevelUnlockEvent>(this);
    _listening = true;
  }
}

void MapTutorial::OnDisabled() {
  if (!_listening) return;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelUnlockEvent, &MapTutorial::OnLevelUnlockEvent>(this);
  }
  _listening = false;
}

void MapTutorial::Check() {
  Profile::KestraPlayerProfile* profile = ActiveMapProfile();
  if (!profile) return;
  if (!profile->GetLevelResult(TriggerLevel).Complete()) return;
  if (profile->GetPersistentResourceCount(ShownCounter) > 0.0f) return;
  // Stored before the panel opens, so a further Check finds 1 and stops above. Close leaves the
  // counter alone, which keeps the panel from returning.
  profile->SavePersistentResourceCount(ShownCounter, 1.0f);
  if (auto* window = _tutorialWindow.Get()) window->SetActive(true);
}

void MapTutorial::Close() {
  if (auto* window = _tutorialWindow.Get()) window->SetActive(false);
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::MapTutorial, "MapTutorial")
ENGINE_REGISTER_METHOD(Map::MapTutorial, "Close", &Map::MapTutorial::Close)
