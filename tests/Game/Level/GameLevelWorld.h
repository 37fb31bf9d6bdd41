#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Game/Level/Briefing.h"
#include "Game/Level/Dialogs/DialogsUI.h"
#include "Game/Level/KestraLevel.h"
#include "support/GameWorld.h"
#include "support/SceneLookups.h"
#include "support/level/LevelTestWorld.h"

namespace gameleveltest {

// A game level run: the content written from JSON (scene "Test"), a player in a temporary profiles
// folder with the given difficulty, and frames of a tenth of a second, so that a minute of level
// time is six hundred frames.
class GameLevelWorld : public testsupport::GameWorld {
 public:
  GameLevelWorld(const leveltest::LevelContent& content, int gameMode, double frameSeconds = 0.1)
      : GameWorld(frameSeconds) {
    content.WriteTo(folder.Path() / "content");
    Start(folder.Path() / "content", gameMode);
  }
  // A content folder as it stands (the shipped content, for one).
  GameLevelWorld(const std::filesystem::path& contentFolder, int gameMode, double frameSeconds)
      : GameWorld(frameSeconds) {
    Start(contentFolder, gameMode);
  }

  bool Build() { return loaded && world.LoadSceneNow("Test"); }
  Level::KestraLevel* GameLevel() const { return Level::KestraLevel::ExistingInstance(); }
  template <class T>
  T* Asset(const std::string& id) const {
    T* found = database.Find<T>(id);
    EXPECT_NE(found, nullptr) << "no asset " << id;
    return found;
  }
  template <class T>
  T* ComponentOn(const std::string& name) const {
    return testsupport::ComponentOnFound<T>(world, name);
  }
  // Opens the level scene and, as a player does, reads its briefing and dialogs; true once the
  // level has started.
  bool OpenAsPlayer(const std::string& scene) {
    if (!loaded || !world.LoadSceneNow(scene)) return false;
    for (int guard = 0; guard < 200 && !Level::Briefing::CurrentWindow(); ++guard) world.Step();
    if (auto* briefing = world.FindObjectOfType<Level::Briefing>()) briefing->Close();
    for (int guard = 0; guard < 20; ++guard) world.Step();
    auto* dialogs = Level::Dialogs::DialogsUI::ExistingInstance();
    while (dialogs && dialogs->IsShowing()) dialogs->Hide();
    for (int guard = 0; guard < 200 && !GameLevel()->Started(); ++guard) world.Step();
    return GameLevel()->Started();
  }
  // Frames until the level clock is past `seconds`.
  void RunUntilLevelTime(float seconds) {
    for (int guard = 0; guard < 100000 && GameLevel()->CurrentLevelTime() <= seconds; ++guard) world.Step();
  }

  void Start(const std::filesystem::path& contentFolder, int gameMode) {
    FreshLevel();
    LoadContent(contentFolder);
    StartPlayer();
    Player()->SetGameMode(gameMode);
  }
};

// A level scene: the game level with that configuration, then the other objects.
inline std::string LevelScene(const std::string& config, const std::string& more = "") {
  return R"([{"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": ")" + config + R"("}]})" +
         (more.empty() ? "" : ", " + more) + "]";
}

}  // namespace gameleveltest
