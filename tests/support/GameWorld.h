#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Profile/ProfileLocation.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Game/Level/LevelPlatform.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "support/TempFolder.h"

namespace testsupport {

// The active player of the game, or none before one is made.
inline Profile::KestraPlayerProfile* ActivePlayerProfile() {
  auto* store = Vantor::Common::Profiles::ProfileManager::ExistingInstance();
  return store ? store->GetActiveProfile<Profile::KestraPlayerProfile>() : nullptr;
}

// A headless game world on a content folder, with frames of `frameSeconds`, in a temporary folder of
// its own that also holds the players (folder/profiles) and, when asked, the settings file. The worlds
// of the tests build on it: they write their content, then LoadContent and StartPlayer. Going, it
// shuts the world down and takes back what it set: the profiles folder, the level platform and the
// settings file and content paths.
class GameWorld {
 public:
  explicit GameWorld(double frameSeconds = 1.0 / 60.0) : loader(database), backend(frameSeconds) {}
  ~GameWorld() {
    world.Shutdown();
    Profile::ProfileLocation::SetDirectoryOverride({});
    Vantor::Game::Level::LevelPlatform::Reset();
    if (_settingsInFolder) {
      engine::Settings::SetFilePath({});
      engine::Paths::ResetOverrides();
    }
  }
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  // A level starts from the same random numbers and a platform with nothing registered.
  static void FreshLevel() {
    engine::Random::SetSeed(7);
    Vantor::Game::Level::LevelPlatform::Reset();
  }
  // The texts and other streamed files come from `content`; the settings live in folder/settings.json.
  void SettingsInFolder(const std::filesystem::path& content) {
    engine::Paths::SetStreamingAssets(content);
    engine::Settings::SetFilePath(folder.Path() / "settings.json");
    _settingsInFolder = true;
  }
  // Loads the content folder (a failure is reported) and gives the world its scene loader and backend.
  bool LoadContent(const std::filesystem::path& content) {
    loaded = database.Load(content);
    EXPECT_TRUE(loaded) << database.Errors().Text();
    world.SetSceneLoader(&loader);
    world.SetBackend(&backend);
    return loaded;
  }
  // The players live in folder/profiles; the first start makes one.
  void StartPlayer() {
    Profile::ProfileLocation::SetDirectoryOverride(folder.Path() / "profiles");
    Profile::KestraPlayerProfile::Initialize();
  }

  Profile::KestraPlayerProfile* Player() const { return ActivePlayerProfile(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }

  TempFolder folder;
  engine::ContentDatabase database;
  engine::ContentSceneLoader loader;
  engine::HeadlessBackend backend;
  engine::World world;
  bool loaded = false;

 private:
  bool _settingsInFolder = false;
};

}  // namespace testsupport
