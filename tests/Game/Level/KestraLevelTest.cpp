/*
 * Checks when a level's play begins, how its stock adds up and how the camera size follows the
 * screen aspect. The tests of play build a GameLevelWorld from the records in kAssets, advance it
 * by whole frames and read the state of its KestraLevel. Build has to succeed before the level is
 * used, since the level pointer comes from the built scene. The last test goes round that world
 * and loads a content folder directly, to see a bad configuration refused.
 */
#include "Game/Level/KestraLevel.h"

#include <gtest/gtest.h>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/StartGameButtonEvent.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Time.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::KestraLevel;

// The two configurations differ only in levelStartTrigger: without it the level starts by the
// clock, with it the level waits for the click.
const char* kAssets = R"([
  {"id": "gold", "type": "Resource"},
  {"id": "triggers/Click", "type": "StartGameButtonTrigger"},
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/NoStart", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90,
   "oneStarTime": 120, "levelEndTrigger": "triggers/Complete"},
  {"id": "levels/ClickToStart", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90,
   "oneStarTime": 120, "levelStartTrigger": "triggers/Click", "levelEndTrigger": "triggers/Complete"}
])";

leveltest::LevelContent Content(const std::string& config) {
  leveltest::LevelContent content;
  content.assets = kAssets;
  content.objects = gameleveltest::LevelScene(config);
  return content;
}

TEST(KestraLevelTest, WithoutAStartTriggerPlayBeginsAfterOneSecondOfGameTime) {
  // Frames of 1/60 s: the level starts in the first frame whose game clock reaches one second.
  GameLevelWorld game(Content("levels/NoStart"), 1, 1.0 / 60.0);
  // The log is created before Build so that it also catches the event sent during start-up;
  // created later, it would miss the first of the two lines expected below.
  leveltest::EventLog<Vantor::Game::Level::LevelEvent> events;
  ASSERT_TRUE(game.Build());
  KestraLevel* level = game.GameLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->Paused());
  int startedAtFrame = -1;
  for (int frame = 1; frame <= 90 && startedAtFrame < 0; ++frame) {
    game.Frames(1);
    if (level->Started()) {
      startedAtFrame = frame;
    } else {
      EXPECT_FALSE(level->CanStart());
      EXPECT_EQ(level->CurrentLevelTime(), 0.0f) << "frame " << frame;
    }
  }
  // Sixty steps of 1/60 s make one second, but rounding in the sum may move the start by a frame
  // either way.
  EXPECT_GE(startedAtFrame, 59);
  EXPECT_LE(startedAtFrame, 61);
  EXPECT_GE(engine::Time::GameTime(), 1.0 - 1e-9);
  EXPECT_TRUE(level->CanStart());
  // Unpaused at start-up, then started.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"2", "0"}));
  game.Frames(60);
  EXPECT_GT(level->CurrentLevelTime(), 0.9f);
}

TEST(KestraLevelTest, APausedLevelWaitsLongerThanOneRealSecond) {
  GameLevelWorld game(Content("levels/NoStart"), 1);
  ASSERT_TRUE(game.Build());
  game.GameLevel()->SetPaused(true);
  // A default frame is 0.1 s, so these are three seconds spent paused. The 11 frames after
  // unpausing give 1.1 s, just past the one-second wait.
  game.Frames(30);
  EXPECT_FALSE(game.GameLevel()->Started());
  game.GameLevel()->SetPaused(false);
  game.Frames(11);
  EXPECT_TRUE(game.GameLevel()->Started());
}

TEST(KestraLevelTest, AStartTriggerHoldsPlayUntilItCompletes) {
  GameLevelWorld game(Content("levels/ClickToStart"), 1);
  ASSERT_TRUE(game.Build());
  game.Frames(50);
  EXPECT_FALSE(game.GameLevel()->Started());
  EXPECT_FALSE(game.GameLevel()->CanStart());
  EXPECT_EQ(game.GameLevel()->CurrentLevelTime(), 0.0f);
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      Level::StartGameButtonEvent(Level::StartGameButtonEventType::ClickToStart));
  // No frame runs between the dispatch and this check, so the event has to start the level within
  // the call itself.
  EXPECT_TRUE(game.GameLevel()->Started());
  EXPECT_TRUE(game.GameLevel()->CanStart());
  game.Frames(10);
  EXPECT_NEAR(game.GameLevel()->CurrentLevelTime(), 1.0f, 0.01f);
}

TEST(KestraLevelTest, AddResourcesAddsToTheStock) {
  GameLevelWorld game(Content("levels/NoStart"), 1);
  ASSERT_TRUE(game.Build());
  const auto* gold = game.Asset<Vantor::Game::Resources::Resource>("gold");
  // Without an amount one unit is added, so the stock ends at 1 + 2.5 = 3.5.
  game.GameLevel()->AddResources(gold);
  game.GameLevel()->AddResources(gold, 2.5f);
  EXPECT_FLOAT_EQ(game.GameLevel()->GetResourceCount(gold), 3.5f);
}

struct ScreenRow {
  float width;
  float height;
  float size;
};

TEST(KestraLevelTest, TheCameraFitsTheScreenAspect) {
  const float authored = 5.0f;
  // The aspect decides, not the resolution: 1920/1080 = 1.78 and 2560/1080 = 2.37 both give 5.4,
  // 1024/768 = 1.33 and 800/1280 = 0.63 both give 6.4, and the two rows at exactly 1.5 keep the
  // authored size.
  for (const ScreenRow& row : {ScreenRow{1920, 1080, 5.4f}, ScreenRow{1024, 768, 6.4f}, ScreenRow{1500, 1000, authored},
                               ScreenRow{1200, 800, authored}, ScreenRow{2560, 1080, 5.4f}, ScreenRow{800, 1280, 6.4f},
                               // A minimised window has no height: the camera keeps its size.
                               ScreenRow{800, 0, authored}, ScreenRow{0, 0, authored}}) {
    EXPECT_FLOAT_EQ(KestraLevel::FittedCameraSize(row.width, row.height, authored), row.size)
        << row.width << "x" << row.height;
  }
}

}  // namespace

namespace {

TEST(KestraLevelConfigContentTest, AConfigurationWithoutAnEndTriggerIsAContentError) {
  leveltest::LevelContent content;
  content.assets = R"([{"id": "levels/Open", "type": "KestraLevelConfig", "oneStarTime": 120}])";
  testsupport::TempFolder folder;
  content.WriteTo(folder.Path());
  engine::ContentDatabase database;
  EXPECT_FALSE(database.Load(folder.Path()));
  const std::string errors = database.Errors().Text();
  // A refused load is not enough: the error text must name both the file and the missing field.
  EXPECT_NE(errors.find("records.json"), std::string::npos) << errors;
  EXPECT_NE(errors.find("levelEndTrigger"), std::string::npos) << errors;
}

}  // namespace
