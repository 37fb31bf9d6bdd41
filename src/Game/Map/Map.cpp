/*
 * Runs level selection on the world map and starts the chosen level. OnFirstFrame hooks the
 * buttons and makes the opening choice through SelectLevel, the same step a click takes, so both
 * move the marker and stamp the click time. PlayLevel depends only on the scene name that
 * SelectLevel stored. UnlockFirstIncomplete stands apart from the selection: it changes the
 * profile and tells listeners to read it again.
 */
#include "Game/Map/Map.h"

#include <cmath>

#include "Game/Level/LevelSceneSwitch.h"
#include "Game/Map/MapProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/content/Registration.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Map {

void Map::Describe(engine::TypeDescription<Map>& d) {
  d.Field("levelButtons", &Map::_levelButtons);
  d.Optional("selectedLevelImage", &Map::_selectedLevelImage);
}

void Map::OnCreated() { Profile::KestraPlayerProfile::Initialize(); }

void Map::OnDestroyed() { Detach(); }

std::vector<LevelButton*> Map::LevelButtons() const {
  std::vector<LevelButton*> buttons;
  // References that resolve to nothing are dropped, so callers can use the pointers without a
  // check.
  for (const auto& button : _levelButtons) {
    if (button) buttons.push_back(button.Get());
  }
  return buttons;
}

void Map::OnFirstFrame() {
  // Saving by activating the same player again.
  if (auto* store = Vantor::Common::Profiles::ProfileManager::ExistingInstance()) {
    if (const auto* profile = store->GetActiveProfile<Profile::KestraPlayerProfile>()) {
      store->SetActiveProfile<Profile::KestraPlayerProfile>(profile->PlayerName());
    }
  }
  const std::vector<LevelButton*> buttons = LevelButtons();
  if (buttons.empty()) {
    engine::Log::Error("Map on \"" + GetSceneObject().Name() + "\": the list of level buttons is empty; no level is selected");
    return;
  }
  // The buttons stand where their canvas lays them out; lay it out now, before the marker follows one.
  for (engine::SceneObject* object : {&buttons.front()->GetSceneObject(), &GetSceneObject()}) {
    // The canvas above the first button is preferred and the one above the map is the fallback;
    // the loop stops at the first one found, so only one canvas is laid out.
    if (auto* canvas = object->GetComponentInParent<engine::ui::Canvas>()) {
      canvas->UpdateLayout({static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
      break;
    }
  }
  LevelButton* candidate = buttons.front();
  for (LevelButton* button : buttons) {
    if (engine::ui::Button* control = button->Button()) {
      engine::Ref<LevelButton> target(button);
      const int id = control->OnClick().AddListener([this, target] {
        if (LevelButton* clicked = target.Get()) SelectLevel(*clicked);
      });
      // The handler holds a plain pointer to this map, so each id is kept for Detach to remove the
      // handler before the map goes away.
      _clickListeners.emplace_back(control, id);
    }
    // The last match wins: with levels 1 and 2 open, then an open bonus level and a locked level
    // 3, the choice is level 2. With no match the first button stays the candidate, and
    // SelectLevel ignores it if it is locked.
    if (button->IsActive() && !button->IsBonus()) candidate = button;
  }
  SelectLevel(*candidate);
}

void Map::Detach() {
  for (auto& [button, id] : _clickListeners) {
    if (auto* control = button.Get()) control->OnClick().RemoveListener(id);
  }
  _clickListeners.clear();
}

void Map::SelectLevel(LevelButton& button) {
  if (!button.IsActive()) return;
  const auto now = static_cast<float>(engine::Time::GameTime());
  // Both the level and the time must match. A click on A at 10.00 s selects it and another at
  // 10.15 s plays it, while one at 10.30 s only restarts the interval. A click on B at 10.10 s
  // selects B. The opening selection counts as a first click too.
  if (button.LevelScene() == _selectedLevel && std::fabs(_lastClickTime - now) < DoubleClickSeconds) {
    PlayLevel();
    return;
  }
  _lastClickTime = now;
  if (auto* marker = _selectedLevelImage.Get()) {
    marker->GetSceneObject().GetTransform().SetPosition(button.GetSceneObject().GetTransform().Position());
  }
  _selectedLevel = button.LevelScene();
}

void Map::PlayLevel() {
  // An empty name would mean "back to the map": with nothing selected there is nothing to play.
  if (_selectedLevel.empty()) return;
  Level::SwitchScene(_selectedLevel);
}

void Map::UnlockNextLevel() {
  std::vector<std::string> scenes;
  for (LevelButton* button : LevelButtons()) scenes.push_back(button->LevelScene());
  UnlockFirstIncomplete(scenes);
}

std::string Map::UnlockFirstIncomplete(const std::vector<std::string>& levelScenes) {
  std::string unlocked;
  auto* store = Vantor::Common::Profiles::ProfileManager::ExistingInstance();
  Profile::KestraPlayerProfile* profile = ActiveMapProfile();
  if (!store || !profile) return unlocked;
  for (const std::string& scene : levelScenes) {
    // A reference into the profile, so the setters below change the player's own result.
    Profile::LevelResult& result = profile->GetLevelResult(scene);
    if (result.Complete()) continue;
    result.SetComplete(true);
    result.SetStarsCount(3);
    store->SetActiveProfile<Profile::KestraPlayerProfile>(profile->PlayerName());
    unlocked = scene;
    break;
  }
  // Sent after the profile has changed, because listeners such as LevelCheck read the result from
  // it. It also goes out when every scene was complete already, but not when the store or the
  // profile is absent.
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(LevelUnlockEvent(LevelUnlockEventType::Unlocked));
  return unlocked;
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::Map, "Map")
ENGINE_REGISTER_METHOD(Map::Map, "PlayLevel", &Map::Map::PlayLevel)
ENGINE_REGISTER_METHOD(Map::Map, "Lock", &Map::Map::Lock)
ENGINE_REGISTER_METHOD(Map::Map, "Unlock", &Map::Map::Unlock)
ENGINE_REGISTER_METHOD(Map::Map, "UnlockNextLevel", &Map::Map::UnlockNextLevel)
