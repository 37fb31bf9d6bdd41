/*
 * Checks how a level time becomes stars and what a finished level leaves behind. The table tests
 * call the calculator directly with a loaded config and play nothing. The result tests build a
 * level, run its clock to a chosen time and dispatch the start button's click, which is the end
 * trigger of these configs. They then compare the stars raised through the static completion
 * handler with the player's profile in memory and, in two tests, with the profile file on disk.
 */
#include "Game/Level/LevelResultCalculator.h"

#include <gtest/gtest.h>

#include <limits>

#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/StartGameButtonEvent.h"
#include "Game/Level/GameLevelWorld.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Files.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::KestraLevel;
using Level::KestraLevelConfig;
using Level::LevelResultCalculator;

// Star times of the edge cases: normal 50 (developer) / 60 / 90 / 120, hard 40 / 60 (four stars at 50).
// The end trigger is a click on the start button, so that a test ends the run when it likes.
const char* kLevelResultCalculatorAssets = R"([
  {"id": "triggers/Click", "type": "StartGameButtonTrigger"},
  {"id": "levels/Normal", "type": "KestraLevelConfig", "developerTime": 50, "threeStarsTime": 60,
   "twoStarsTime": 90, "oneStarTime": 120, "levelEndTrigger": "triggers/Click"},
  {"id": "levels/Hard", "type": "KestraLevelConfig", "developerTime": 40, "threeStarsTime": 60,
   "twoStarsTime": 90, "oneStarTime": 120, "levelEndTrigger": "triggers/Click"},
  {"id": "levels/Short", "type": "KestraLevelConfig", "developerTime": 0.5, "threeStarsTime": 2,
   "twoStarsTime": 3, "oneStarTime": 4, "levelEndTrigger": "triggers/Click"},
  {"id": "levels/Record", "type": "KestraLevelConfig", "developerTime": 100, "threeStarsTime": 200,
   "twoStarsTime": 300, "oneStarTime": 400, "levelEndTrigger": "triggers/Click"},
  {"id": "resources/Key", "type": "Resource", "name": "Key", "persistent": true},
  {"id": "resources/Coins", "type": "Resource", "name": "Coins"},
  {"id": "levels/Rewarding", "type": "KestraLevelConfig", "threeStarsTime": 2, "twoStarsTime": 3,
   "oneStarTime": 4, "levelEndTrigger": "triggers/Click",
   "winResources": [{"resource": "resources/Key", "count": 1}, {"resource": "resources/Coins", "count": 5}]}
])";

// The assets hold all the configs of this file; the argument only picks the one that the scene's
// level uses.
leveltest::LevelContent LevelResultCalculatorContent(const std::string& config) {
  leveltest::LevelContent content;
  content.assets = kLevelResultCalculatorAssets;
  content.objects = gameleveltest::LevelScene(config);
  return content;
}

// The config is named by its asset id, because the table is set up before any world exists that
// could load it.
struct StarRow {
  const char* config;
  int gameMode;
  float time;
  int stars;
};

class StarTableTest : public ::testing::TestWithParam<StarRow> {};

// The world is never built here: it only serves to load the assets. It is made with the normal
// config for every row, while the config under test comes from the row itself.
TEST_P(StarTableTest, TimeAgainstTheThresholds) {
  GameLevelWorld game(LevelResultCalculatorContent("levels/Normal"), 1);
  const StarRow& row = GetParam();
  const auto* config = game.Asset<KestraLevelConfig>(row.config);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(LevelResultCalculator::StarsCount(row.gameMode, row.time, *config), row.stars)
      << row.config << " mode " << row.gameMode << " at " << row.time << " s";
}

// The developer's time and the four-star time are strict limits, the other three include their own
// value. In normal mode 50.0 s is no longer below 50, so it falls from five stars to three, while
// 60.0 s still earns three. In hard mode 40.0 s gives four and 50.0 s gives none. Four stars exist
// in hard mode only: 50.1 s in normal mode is worth three.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, StarTableTest,
    ::testing::Values(
        // Normal: below, on and above each threshold.
        StarRow{"levels/Normal", 1, 0.0f, 5}, StarRow{"levels/Normal", 1, 49.9f, 5},
        StarRow{"levels/Normal", 1, 50.0f, 3}, StarRow{"levels/Normal", 1, 50.1f, 3},
        StarRow{"levels/Normal", 1, 59.9f, 3}, StarRow{"levels/Normal", 1, 60.0f, 3},
        StarRow{"levels/Normal", 1, 60.1f, 2}, StarRow{"levels/Normal", 1, 89.9f, 2},
        StarRow{"levels/Normal", 1, 90.0f, 2}, StarRow{"levels/Normal", 1, 90.1f, 1},
        StarRow{"levels/Normal", 1, 119.9f, 1}, StarRow{"levels/Normal", 1, 120.0f, 1},
        StarRow{"levels/Normal", 1, 121.0f, 0}, StarRow{"levels/Normal", 1, 1.0e6f, 0},
        // Hard: the developer's time, then the four-star time (three-star time less 10), else nothing.
        StarRow{"levels/Hard", 2, 39.0f, 5}, StarRow{"levels/Hard", 2, 39.9f, 5}, StarRow{"levels/Hard", 2, 40.0f, 4},
        StarRow{"levels/Hard", 2, 49.9f, 4}, StarRow{"levels/Hard", 2, 50.0f, 0}, StarRow{"levels/Hard", 2, 50.1f, 0},
        StarRow{"levels/Hard", 2, 60.0f, 0}, StarRow{"levels/Hard", 2, 200.0f, 0},
        // Easy: never a star, however fast.
        StarRow{"levels/Normal", 0, 0.0f, 0}, StarRow{"levels/Normal", 0, 49.9f, 0},
        StarRow{"levels/Hard", 0, 10.0f, 0}, StarRow{"levels/Normal", 0, std::numeric_limits<float>::max(), 0}));

TEST(KestraLevelConfigTest, FourStarsTimeIsTenSecondsBeforeThreeStars) {
  GameLevelWorld game(LevelResultCalculatorContent("levels/Normal"), 1);
  const auto* config = game.Asset<KestraLevelConfig>("levels/Hard");
  ASSERT_NE(config, nullptr);
  EXPECT_FLOAT_EQ(config->FourStarsTime(), 50.0f);
  EXPECT_FALSE(config->ResourcesAreLimited());
  // The cast is needed because LooseConditions cannot be called on a const config, and the asset
  // is held as one.
  EXPECT_TRUE(const_cast<KestraLevelConfig*>(config)->LooseConditions().empty());
  EXPECT_EQ(config->CheatResourcesNames(),
            (std::vector<std::string>{"Debris", "Dog Food", "Fuel", "Girders", "Food", "Gold", "MRE", "Wood"}));
}

// The event is handled during the dispatch, so callers check the result right after this call
// without running a frame.
void ClickStart() {
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      Level::StartGameButtonEvent(Level::StartGameButtonEventType::ClickToStart));
}

class LevelResultTest : public ::testing::Test {
 protected:
  // Collects each raised score in order, so comparing with a list of one value also proves that
  // the handler ran exactly once.
  LevelResultTest() { _handler = KestraLevel::LevelCompletedHandler.Add([this](int stars) { raised.push_back(stars); }); }
  // The handler list is static and the lambda holds this fixture. Left in place, it would write to
  // a destroyed object when a later test finishes a level.
  ~LevelResultTest() override { KestraLevel::LevelCompletedHandler.Remove(_handler); }

  // Plays the level until the clock is past `seconds`, then ends it.
  void Finish(GameLevelWorld& game, float seconds) {
    ASSERT_TRUE(game.Build());
    game.RunUntilLevelTime(seconds);
    ClickStart();
  }
  std::vector<int> raised;

 private:
  int _handler = 0;
};

TEST_F(LevelResultTest, TheEndTriggerScoresStoresAndRaisesTheStars) {
  GameLevelWorld game(LevelResultCalculatorContent("levels/Short"), 1);
  Finish(game, 2.5f);
  // 2.5 s is past the three-star time of 2 s and within the two-star time of 3 s.
  EXPECT_EQ(raised, (std::vector<int>{2}));
  const Profile::LevelResult& result = game.Player()->GetLevelResult("Test");
  EXPECT_TRUE(result.Complete());
  EXPECT_EQ(result.StarsCount(), 2);
  // Saved at once: the player's file holds the result.
  const auto bytes = engine::Files::ReadAll(game.folder.Path() / "profiles" / ".profile");
  ASSERT_TRUE(bytes);
  // Decoding the file gives a profile separate from the player in memory, so the checks below hold
  // only if the result was written. The cast to a reference throws on any other profile type,
  // which fails the test.
  auto onDisk = Vantor::Common::Profiles::ProfileFormat::DecodeProfile(*bytes);
  auto& stored = dynamic_cast<Profile::KestraPlayerProfile&>(*onDisk);
  EXPECT_TRUE(stored.GetLevelResult("Test").Complete());
  EXPECT_EQ(stored.GetLevelResult("Test").StarsCount(), 2);
}

TEST_F(LevelResultTest, AWorseRunNeverLowersTheStoredStars) {
  GameLevelWorld game(LevelResultCalculatorContent("levels/Short"), 1);
  // The earlier result is set before the level is built. The run of 4.5 s misses the one-star time
  // of 4 s, so 0 is raised, yet the stored 3 stays because the higher count is kept.
  game.Player()->GetLevelResult("Test").SetStarsCount(3);
  Finish(game, 4.5f);
  EXPECT_EQ(raised, (std::vector<int>{0}));
  EXPECT_TRUE(game.Player()->GetLevelResult("Test").Complete());
  EXPECT_EQ(game.Player()->GetLevelResult("Test").StarsCount(), 3);
}

TEST_F(LevelResultTest, ABetterRunRaisesTheStoredStars) {
  GameLevelWorld game(LevelResultCalculatorContent("levels/Record"), 2);
  // Four stars are stored first. One second is below the developer's time of 100 s, so the run
  // scores five and replaces them.
  game.Player()->GetLevelResult("Test").SetStarsCount(4);
  Finish(game, 1.0f);
  EXPECT_EQ(raised, (std::vector<int>{5}));
  EXPECT_EQ(game.Player()->GetLevelResult("Test").StarsCount(), 5);
}

TEST_F(LevelResultTest, EasyModeCompletesWithoutStars) {
  // The same level and time that score five stars in hard mode give none here, so the mode alone
  // decides.
  GameLevelWorld game(LevelResultCalculatorContent("levels/Record"), 0);
  Finish(game, 1.0f);
  EXPECT_EQ(raised, (std::vector<int>{0}));
  EXPECT_TRUE(game.Player()->GetLevelResult("Test").Complete());
  EXPECT_EQ(game.Player()->GetLevelResult("Test").StarsCount(), 0);
}

TEST_F(LevelResultTest, WinningHandsOverTheWinResourcesAndSavesThePersistentOnes) {
  GameLevelWorld game(LevelResultCalculatorContent("levels/Rewarding"), 1);
  // The stock before the run is 2, so the win has to add its 1 to it, giving 3, and not overwrite
  // it.
  game.Player()->SavePersistentResourceCount("Key", 2.0f);
  ASSERT_TRUE(game.Build());
  game.RunUntilLevelTime(1.0f);
  EXPECT_FLOAT_EQ(game.Player()->GetPersistentResourceCount("Key"), 2.0f);  // nothing before the win
  ClickStart();
  EXPECT_EQ(raised, (std::vector<int>{3}));
  EXPECT_FLOAT_EQ(game.Player()->GetPersistentResourceCount("Key"), 3.0f);
  // A level resource goes to the level's stock, not to the profile.
  EXPECT_FLOAT_EQ(game.GameLevel()->GetResourceCount(game.Asset<Vantor::Game::Resources::Resource>("resources/Coins")), 5.0f);
  EXPECT_FLOAT_EQ(game.Player()->GetPersistentResourceCount("Coins"), 0.0f);
  // Saved with the result.
  const auto bytes = engine::Files::ReadAll(game.folder.Path() / "profiles" / ".profile");
  ASSERT_TRUE(bytes);
  auto onDisk = Vantor::Common::Profiles::ProfileFormat::DecodeProfile(*bytes);
  // The file must already hold the new count, so the reward has to be in the profile by the time
  // it is saved.
  EXPECT_FLOAT_EQ(dynamic_cast<Profile::KestraPlayerProfile&>(*onDisk).GetPersistentResourceCount("Key"), 3.0f);
}

TEST_F(LevelResultTest, ALevelWithoutWinResourcesHandsOverNothing) {
  GameLevelWorld game(LevelResultCalculatorContent("levels/Short"), 1);
  Finish(game, 1.0f);
  // Not even an entry with a count of zero may be made.
  EXPECT_TRUE(game.Player()->PeristentResources().empty());
}

}  // namespace
