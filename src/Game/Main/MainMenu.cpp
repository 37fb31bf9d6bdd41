/*
 * Prepares the main menu scene and serves its Play and Quit buttons. OnCreated sets up the
 * profiles, applies the player's settings and, if no language is loaded, starts a routine that
 * loads one and refreshes the texts. Play takes its target from PlayScene, which picks a name from
 * the project's scene list.
 */
#include "Game/Main/MainMenu.h"

#include <algorithm>
#include <array>

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/LevelSceneSwitch.h"
#include "Game/Main/PlayerName.h"
#include "Game/Main/ProfileSettings.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Cheats.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/UI/LocalizedText.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/Registration.h"

namespace Main {

using Vantor::Common::Localization::LocalizationManager;

void MainMenu::Describe(engine::TypeDescription<MainMenu>& d) {
  d.Optional("version", &MainMenu::_version);
  d.Optional("versionText", &MainMenu::_versionText);
  d.Optional("cursor", &MainMenu::_cursor);
  d.Optional("cursorHotspot", &MainMenu::_cursorHotspot);
}

void MainMenu::OnCreated() {
  // Has to come before the ActivePlayer lookup below, since this call makes sure there is an
  // active player.
  Profile::KestraPlayerProfile::Initialize();
  // The game's pointer is set before ApplyCursor runs, which then applies the player's own choice.
  if (_cursor != nullptr) ProfileSettings::SetGameCursor(_cursor, _cursorHotspot);
  if (const Profile::KestraPlayerProfile* player = ::Level::ActivePlayer()) {
    ProfileSettings::ApplyVolumes(*player);
    ProfileSettings::ApplyCursor(*player);
  }
  if (engine::ui::Text* version = _version.Get()) {
    version->SetText(_versionText);
    // The version is a diagnostic: shown only when the diagnostics are switched on.
    version->GetSceneObject().SetActive(Vantor::Common::Cheats::Enabled());
  }
  if (!LocalizationManager::IsInited()) StartRoutine(PrepareTexts());
}

engine::Routine MainMenu::PrepareTexts() {
  co_await LocalizationManager::LoadLocale();
  // These texts were created before the locale arrived, so each is updated again; the greeting has
  // its own update call.
  for (auto* text : GetSceneObject().GetWorld().FindObjectsOfType<Vantor::Common::UI::LocalizedText>()) text->UpdateText();
  PlayerName::UpdateGreeting();
}

std::string MainMenu::PlayScene() {
  const engine::ContentDatabase* content = engine::ContentDatabase::Current();
  if (content == nullptr) return {};
  const std::vector<std::string> scenes = content->GetProject().SceneNames();
  // The map wins wherever it stands: "Splash", "Level1", "Map" gives "Map", while "Splash",
  // "Main", "Level1" gives "Level1".
  if (std::find(scenes.begin(), scenes.end(), MapScene) != scenes.end()) return std::string(MapScene);
  // Names are compared exactly, so a further start-up or menu scene must be added here or Play
  // could take it for a level.
  static constexpr std::array<std::string_view, 2> kFrontEnd = {"Splash", "Main"};
  for (const std::string& scene : scenes) {
    if (std::find(kFrontEnd.begin(), kFrontEnd.end(), scene) == kFrontEnd.end()) return scene;
  }
  return {};
}

void MainMenu::Play() {
  const std::string scene = PlayScene();
  if (scene.empty()) {
    engine::Log::Warning("MainMenu: the project has no map and no level to play");
    return;
  }
  ::Level::SwitchScene(scene);
}

// Only raises a flag on the world's input; this call itself returns normally.
void MainMenu::Quit() { GetSceneObject().GetWorld().GetInput().quitRequested = true; }

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::MainMenu, "MainMenu")
ENGINE_REGISTER_METHOD(Main::MainMenu, "Play", &Main::MainMenu::Play)
ENGINE_REGISTER_METHOD(Main::MainMenu, "Quit", &Main::MainMenu::Quit)
