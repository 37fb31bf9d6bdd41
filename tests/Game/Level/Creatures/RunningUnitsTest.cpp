// Running units counted by the running-units counter; three at once win RUNNING_UNIT_3 through
// the achievement counter.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Level/Creatures/RunningUnit.h"
#include "Game/Level/Creatures/RunningUnitsCounter.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "support/SceneLookups.h"
#include "support/TempFolder.h"

namespace {

// The reward of 100 is the sum the Money checks below expect, so the two have to change together.
const char* kRunningUnitsAssets = R"([
  {"id": "meta/Rewards", "type": "RewardTable", "rewardForAchievements": [{"achievement": "RUNNING_UNIT_3", "reward": 100}]}])";

// Builds the scene as JSON text: the opening string leaves the array unclosed, each runner adds an
// object with a leading comma, and the return closes it. Four runners are made, one more than the
// three that win, so that a further start can be tried after the win.
std::string RunningUnitsScene() {
  std::string objects = R"([
    {"name": "Achievements", "components": [{"type": "AchievementCounter", "rewardTable": "meta/Rewards"}]},
    {"name": "Counter", "components": [{"type": "RunningUnitsCounter"}]})";
  for (int i = 0; i < 4; ++i) {
    objects += R"(, {"name": "Runner )" + std::to_string(i) + R"(", "components": [
      {"type": "LevelObject", "tagCollection": ["runner"], "currentStateName": "Idle", "states": [{"name": "Idle"}, {"name": "Run"}]},
      {"type": "RunningUnit", "runningState": "Run"}]})";
  }
  return objects + "]";
}

class RunningUnitsTest : public ::testing::Test {
 protected:
  // With alreadyWon the achievement is completed before the scene is loaded, because the counter
  // has to find it already won when the level comes up. Frames last 0.05 s, so the eight frames at
  // the end cover 0.4 s, past the 0.2 s the units need.
  void Build(bool alreadyWon) {
    leveltest::LevelContent content;
    content.assets = kRunningUnitsAssets;
    content.objects = RunningUnitsScene();
    const std::filesystem::path folder = files.Path() / "content";
    content.WriteTo(folder);
    run = std::make_unique<gameleveltest::GameLevelWorld>(folder, 1, 0.05);
    if (alreadyWon) run->Player()->CompleteAchievement("RUNNING_UNIT_3");
    ASSERT_TRUE(run->Build()) << run->database.Errors().Text();
    // The units report themselves 0.2 s after they start.
    run->Frames(8);
  }
  // Changes the state through the runner's LevelObject, not through its RunningUnit, then gives
  // the change one frame to reach the counter.
  void SetState(int runner, const std::string& state) {
    testsupport::ComponentOnAny<Vantor::Game::LevelObject::LevelObject>(run->world, "Runner " + std::to_string(runner))
        ->SetCurrentStateName(state);
    run->Frames(1);
  }
  bool Won() const { return run->Player()->IsAchievementComplete(Meta::Achievements::RUNNING_UNIT_3); }

  // Declared before run, and so destroyed after it: the world is gone before its content folder is
  // removed.
  testsupport::TempFolder files;
  std::unique_ptr<gameleveltest::GameLevelWorld> run;
};

TEST_F(RunningUnitsTest, ThreeUnitsRunningAtOnceWinTheAchievementAndItsReward) {
  Build(false);
  SetState(0, "Run");
  SetState(1, "Run");
  // Two running, one stopping and starting again: never three at once.
  SetState(1, "Idle");
  // The count goes 1, 2, back to 1 when runner 1 stops, then 2 again. Three different units have
  // run by now, which must not be enough.
  SetState(2, "Run");
  EXPECT_FALSE(Won());
  auto* counter = testsupport::ComponentOnAny<Level::Creatures::RunningUnitsCounter>(run->world, "Counter");
  EXPECT_EQ(counter->RunningUnitsCount(), 2);
  SetState(3, "Run");
  EXPECT_TRUE(Won());
  EXPECT_EQ(counter->RunningUnitsCount(), 3);
  EXPECT_FLOAT_EQ(run->Player()->GetPersistentResourceCount("Money"), 100.0f);
  // A fourth runner is more than three: nothing is paid twice.
  SetState(1, "Run");
  EXPECT_FLOAT_EQ(run->Player()->GetPersistentResourceCount("Money"), 100.0f);
}

TEST_F(RunningUnitsTest, APlayerWhoHasTheAchievementHasNoCounter) {
  Build(true);
  EXPECT_EQ(testsupport::FindAny(run->world, "Counter"), nullptr);
  // The same three starts that win in the other test. Money stays at 0, so neither they nor the
  // completion made in Build pays the reward.
  for (int i = 0; i < 3; ++i) SetState(i, "Run");
  EXPECT_FLOAT_EQ(run->Player()->GetPersistentResourceCount("Money"), 0.0f);
}

}  // namespace
