#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Game/Level/KestraLevel.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Profile/ProfileLocation.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Game/Level/LevelPlatform.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "support/TempFolder.h"
#include "support/level/LevelTestWorld.h"

namespace gameleveltest {

// A game level run: the content written from JSON (scene "Test"), a player in a temporary profiles
// folder with the given difficulty, and frames of a tenth of a second, so that a minute of level
// time is six hundred frames.
class GameLevelWorld {
 public:
  GameLevelWorld(const leveltest::LevelContent& content, int gameMode, double frameSeconds = 0.1)
      : loader(database), backend(frameSeconds) {
    content.WriteTo(folder.Path() / "content");
    Start(folder.Path() / "content", gameMode);
  }
  // A content folder as it stands (the shipped content, for one).
  GameLevelWorld(const std::filesystem::path& contentFolder, int gameMode, double frameSeconds)
      : loader(database), backend(frameSeconds) {
    Start(contentFolder, gameMode);
  }
  ~GameLevelWorld() {
    world.Shutdown();
    Profile::ProfileLocation::SetDirectoryOverride({});
    Vantor::Game::Level::LevelPlatform::Reset();
  }

  bool Build() { return loaded && world.LoadSceneNow("Test"); }
  Profile::KestraPlayerProfile* Player() const {
    auto* store = Vantor::Common::Profiles::ProfileManager::ExistingInstance();
    return store ? store->GetActiveProfile<Profile::KestraPlayerProfile>() : nullptr;
  }
  Level::KestraLevel* GameLevel() const { return Level::KestraLevel::ExistingInstance(); }
  template <class T>
  T* Asset(const std::string& id) const {
    T* found = database.Find<T>(id);
    EXPECT_NE(found, nullptr) << "no asset " << id;
    return found;
  }
  template <class T>
  T* ComponentOn(const std::string& name) const {
    engine::SceneObject* object = world.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }
  // Frames until the level clock is past `seconds`.
  void RunUntilLevelTime(float seconds) {
    for (int guard = 0; guard < 100000 && GameLevel()->CurrentLevelTime() <= seconds; ++guard) world.Step();
  }

  void Start(const std::filesystem::path& contentFolder, int gameMode) {
    engine::Random::SetSeed(7);
    Vantor::Game::Level::LevelPlatform::Reset();
    loaded = database.Load(contentFolder);
    EXPECT_TRUE(loaded) << database.Errors().Text();
    world.SetSceneLoader(&loader);
    world.SetBackend(&backend);
    Profile::ProfileLocation::SetDirectoryOverride(folder.Path() / "profiles");
    Profile::KestraPlayerProfile::Initialize();
    Player()->SetGameMode(gameMode);
  }

  testsupport::TempFolder folder;
  engine::ContentDatabase database;
  engine::ContentSceneLoader loader;
  engine::HeadlessBackend backend;
  engine::World world;
  bool loaded = false;
};

// A level scene: the game level with that configuration, then the other objects.
inline std::string LevelScene(const std::string& config, const std::string& more = "") {
  return R"([{"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": ")" + config + R"("}]})" +
         (more.empty() ? "" : ", " + more) + "]";
}

}  // namespace gameleveltest
