/*
 * Runs the shipped content with a small extra scene and drives the level UI through scripted
 * pointer input. Each test builds its own `LevelUIWorld`, which copies the content to a temporary
 * folder, adds the scene and its assets, and starts the player; `Build` must then succeed before
 * anything is looked up. After that a test steps frames and reads the timer, tooltip and level
 * singletons, or finds windows by their path of names. The event given to the constructor decides
 * whether the level gets scored during the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <string>
#include <vector>

#include "Game/Level/KestraLevel.h"
#include "Game/Level/LevelTimer.h"
#include "Game/Level/Tooltip.h"
#include "engine/ui/Text.h"
#include "support/GameWorld.h"
#include "support/ScriptedInput.h"

namespace {

// The shipped content with one more scene, "Test": a camera, the game level, a hut offering one
// costed task, and the level UI template. The level is scored when `endEvent` happens.
class LevelUIWorld : public testsupport::GameWorld {
 public:
  // The order matters: the copy has to exist before its project file is changed, and all files
  // have to be written before `LoadContent` reads them. Each output stream is a temporary, so its
  // file is flushed and closed at the end of its own statement. A frame lasts 0.05 s, so 20 frames
  // make a second.
  explicit LevelUIWorld(const std::string& endEvent) : GameWorld(0.05) {
    FreshLevel();
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::copy(std::filesystem::path(KESTRA_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    // The last two arguments make malformed JSON throw and let the project file contain comments.
    // The input stream is gone once this statement ends, so the same file can be rewritten below.
    nlohmann::json project = nlohmann::json::parse(std::ifstream(content / "project.json"), nullptr, true, true);
    project["scenes"].push_back({{"name", "Test"}, {"file", "scenes/Test.json"}});
    std::ofstream(content / "project.json") << project.dump();
    // The raw string is split to insert `endEvent` as it is, without JSON escaping, so it has to
    // be a plain event name. The star times of 60, 90 and 120 s and the task's two costs are what
    // the tests below count on.
    std::ofstream(content / "assets" / "test.json") << R"({"assets": [
      {"id": "test/Wood", "type": "Resource", "name": "Wood"},
      {"id": "test/Porter", "type": "WorkerResource", "name": "Porter"},
      {"id": "test/Build", "type": "Task", "name": "Build", "taskDescription": "levelmenu_restart",
       "taskCostsNew": [{"resource": "test/Porter", "resourceCount": 1}, {"resource": "test/Wood", "resourceCount": 3}]},
      {"id": "test/End", "type": "LevelTrigger", "eventType": ")" + endEvent + R"("},
      {"id": "test/Level", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
       "levelEndTrigger": "test/End", "onLevelResources": [{"resource": "test/Wood", "count": 2}]}]})";
    std::ofstream(content / "scenes" / "Test.json") << R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": "test/Level"}]},
      {"name": "Hut", "position": [-2, -1], "components": [{"type": "BoxCollider2D", "size": [2, 2]},
        {"type": "LevelObject", "currentStateName": "Site", "states": [{"name": "Site", "tasks": ["test/Build"]}]}]},
      {"name": "UI", "template": "ui/LevelUI"}]})";
    // Texts come from the copied content; the chosen language is stored in a temporary file.
    SettingsInFolder(content);
    LoadContent(content);
    StartPlayer();
  }

  // When `loaded` is false the scene is not requested, and the `ASSERT_TRUE` around this call ends
  // the test before it touches a missing singleton.
  bool Build() { return loaded && world.LoadSceneNow("Test"); }
  // Scripted input for the next frame: a move, or a click (press now, release in the frame after).
  void NextFrame(const std::string& action, engine::Vector2 position) {
    testsupport::ScriptNextFrame(world, backend, action, position);
  }
  // The object at a path of names ("WinMenu/Content"), the first of its name for the first part.
  engine::SceneObject* At(const std::string& path) const {
    // "WinMenu/Content" splits at index 7 into "WinMenu" and "Content"; the second search finds no
    // slash, so `min` clamps the end to 15, and the next start of 16 ends the loop. An empty path
    // still yields one empty name, which keeps `names.front()` valid.
    std::vector<std::string> names;
    for (std::size_t start = 0; start <= path.size();) {
      std::size_t end = std::min(path.find('/', start), path.size());
      names.push_back(path.substr(start, end - start));
      start = end + 1;
    }
    engine::SceneObject* object = nullptr;
    // The first name is looked for among all objects of the world, at whatever depth, so a path
    // need not begin at a root.
    for (const auto& candidate : world.Objects()) {
      if (candidate->Name() == names.front()) {
        object = candidate.get();
        break;
      }
    }
    // Later names are matched against direct children only. There is no break, so the last of
    // several children with the same name wins, unlike the first part. A name that isn't found
    // makes `object` null, which stops the walk and is returned.
    for (std::size_t i = 1; object && i < names.size(); ++i) {
      engine::SceneObject* next = nullptr;
      for (engine::Transform* child : object->GetTransform().Children()) {
        if (child->GetSceneObject().Name() == names[i]) next = &child->GetSceneObject();
      }
      object = next;
    }
    return object;
  }
  // A missing object and an inactive one both give false, so only a true result proves that the
  // path exists. An active object under an inactive parent counts as not shown.
  bool Shown(const std::string& path) const {
    engine::SceneObject* object = At(path);
    return object && object->ActiveInHierarchy();
  }
  Level::KestraLevel* GameLevel() const { return Level::KestraLevel::ExistingInstance(); }
};

TEST(LevelUITest, ALevelShowsTheTimerAndAHiddenTooltip) {
  LevelUIWorld game("LevelFailed");
  ASSERT_TRUE(game.Build());
  game.Frames(2);
  ASSERT_NE(Level::Tooltip::ExistingInstance(), nullptr);
  EXPECT_FALSE(Level::Tooltip::ExistingInstance()->IsShown());
  EXPECT_EQ(Level::Tooltip::ExistingInstance()->Sprites().size(), 4u);
  ASSERT_NE(Level::LevelTimer::ExistingInstance(), nullptr);
  EXPECT_EQ(Level::LevelTimer::ExistingInstance()->LevelStars().size(), 3u);
  EXPECT_FALSE(game.Shown("WinMenu/Content"));
  EXPECT_FALSE(game.Shown("LevelMenu/Content"));
}

TEST(LevelUITest, ALostStarShrinksAwayFromTheBar) {
  LevelUIWorld game("LevelFailed");
  ASSERT_TRUE(game.Build());
  game.Frames(2);
  // The marks are copied while all three are listed, because the timer drops a lost one from its
  // list and the test still has to look at its scale.
  const std::vector<engine::SceneObject*> marks = Level::LevelTimer::ExistingInstance()->LevelStars();
  ASSERT_EQ(marks.size(), 3u);
  // Past the three-star time of 60 s, and half a second for the mark's animation.
  while (game.GameLevel()->CurrentLevelTime() <= 60.6f) game.Frames(1);
  EXPECT_EQ(Level::LevelTimer::ExistingInstance()->LevelStars().size(), 2u);
  EXPECT_NEAR(marks[0]->GetTransform().LocalScale().x, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(marks[1]->GetTransform().LocalScale().x, 1.0f);
}

TEST(LevelUITest, TheTooltipOverAnObjectFindsEveryPictureItNames) {
  LevelUIWorld game("LevelFailed");
  ASSERT_TRUE(game.Build());
  // 25 frames of 0.05 s are 1.25 s.
  game.Frames(25);  // play opens after a second
  // The hut's middle, (-2, 0) in the world, is 200 pixels left of the screen's centre.
  game.NextFrame("move", {760.0f, 540.0f});
  game.Frames(3);
  Level::Tooltip* tooltip = Level::Tooltip::ExistingInstance();
  ASSERT_TRUE(tooltip->IsShown());
  auto* text = game.At("Tooltip/Text")->GetComponent<engine::ui::Text>();
  ASSERT_NE(text, nullptr);
  int pictures = 0;
  // Only sprite runs matter here; plain text runs are skipped. A sprite that fails to resolve is
  // reported by its name.
  for (const engine::ui::RichTextRun& run : text->Runs()) {
    if (!run.isSprite) continue;
    ++pictures;
    EXPECT_NE(text->ResolveSprite(run), nullptr) << run.spriteName;
  }
  // The task has two cost entries, Porter and Wood.
  EXPECT_EQ(pictures, 2);
  game.NextFrame("move", {100.0f, 100.0f});
  game.Frames(2);
  EXPECT_FALSE(tooltip->IsShown());
}

TEST(LevelUITest, ScoringTheLevelOpensTheWinWindowWithItsStars) {
  // With "LevelStarted" as the end event the level is scored as soon as it starts, far below the
  // 60 s limit, which gives three stars.
  LevelUIWorld game("LevelStarted");
  ASSERT_TRUE(game.Build());
  game.Frames(30);
  ASSERT_EQ(game.GameLevel()->StarsCount(), 3);
  EXPECT_TRUE(game.Shown("WinMenu/Content"));
  for (const char* star : {"Star1", "Star2", "Star3"}) {
    EXPECT_TRUE(game.Shown(std::string("WinMenu/Content/Panel/Stars/") + star)) << star;
  }
}

TEST(LevelUITest, ThePauseButtonOpensThePauseMenuAndResumeClosesIt) {
  LevelUIWorld game("LevelFailed");
  ASSERT_TRUE(game.Build());
  game.Frames(25);
  // A click takes two frames, press and release, so the six frames that follow cover both and
  // leave four for the menu to react.
  game.NextFrame("click", {1848.0f, 1008.0f});
  game.Frames(6);
  EXPECT_TRUE(game.Shown("LevelMenu/Content"));
  EXPECT_TRUE(game.GameLevel()->Paused());
  // Resume is the top button, 196 canvas units above the screen's centre.
  game.NextFrame("click", {960.0f, 736.0f});
  game.Frames(6);
  EXPECT_FALSE(game.Shown("LevelMenu/Content"));
  EXPECT_FALSE(game.GameLevel()->Paused());
}

}  // namespace
