/*
 * Exercises a three-wheel combination lock in a small level built from JSON text. A run object
 * builds the world, steps it once and turns a wheel by switching its level object's state. A turn
 * moves the wheel's number, the lock hears of it, compares the three numbers with its combination,
 * pays a prize resource and plays animator states. The tests read the outcome from wheel, lock,
 * resource count and animator. The last test builds no world: it writes faulty scenes to a folder
 * and checks the validator's messages.
 */
#include "Game/Level/Puzzles/CombinationLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/Puzzles/NumberSwitcher.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/ValidateContent.h"
#include "support/TempFolder.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::Puzzles::CombinationLock;
using Level::Puzzles::NumberSwitcher;

// The order of the layers matters: the tests ask for Base as layer 0 and Wheels as layer 1. Wheels
// must keep "wheel 1 rotate 1" and "wheel 3 rotate 5", which a test looks for. The prize starts at
// 0 with room for 10, so its count equals the number of payments.
const char* kLockAssets = R"([
  {"id": "resources/Prize", "type": "Resource", "name": "Prize"},
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/Lock", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
   "levelEndTrigger": "triggers/Complete",
   "onLevelResources": [{"resource": "resources/Prize", "count": 0, "resourceLimit": 10}]},
  {"id": "animators/Lock", "type": "AnimatorController", "layers": [
    {"name": "Base", "states": [{"name": "shut", "length": 1}, {"name": "riddle done", "length": 1}]},
    {"name": "Wheels", "states": [{"name": "wheel 1 rotate 0", "length": 1}, {"name": "wheel 1 rotate 1", "length": 1},
                                  {"name": "wheel 1 rotate 9", "length": 1}, {"name": "wheel 3 rotate 5", "length": 1}]}]}
])";

// The wheel names its lock by a "#id/Type" reference, so lock "other" gives
// "#other/CombinationLock". startNum goes in as given, which lets the validation test pass 12
// against a maxNum of 9.
std::string Wheel(int k, const std::string& lock, int startNum, int maxNum) {
  const std::string n = std::to_string(k);
  return R"({"id": "wheel)" + n + R"(", "name": "Wheel )" + n + R"(", "components": [
    {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle"}, {"name": "Turn"}]},
    {"type": "NumberSwitcher", "incState": "Turn", "startNum": )" + std::to_string(startNum) +
         R"(, "minNum": 0, "maxNum": )" + std::to_string(maxNum) + R"(, "combinationLock": "#)" + lock + R"(/CombinationLock"}]})";
}

// switchers and combination are pasted in as raw JSON arrays, so a test can give too few entries.
// The animator reference uses the lock's own id, which keeps two locks in one scene apart.
std::string Lock(const std::string& id, const std::string& switchers, const std::string& combination = "[2, 0, 5]") {
  return R"({"id": ")" + id + R"(", "name": "Lock )" + id + R"(", "components": [
    {"type": "Animator", "controller": "animators/Lock"},
    {"type": "CombinationLock", "combination": )" + combination + R"(, "resource": "resources/Prize",
     "switchers": )" + switchers + R"(, "animator": "#)" + id + R"(/Animator"}]})";
}

// A lock wanting 2, 0, 5 from wheels starting at 0, 9 and 4 (the second wheel's range is 0..9).
leveltest::LevelContent LockLevel() {
  leveltest::LevelContent content;
  content.assets = kLockAssets;
  content.objects = gameleveltest::LevelScene(
      "levels/Lock", Lock("lock", R"(["#wheel1/NumberSwitcher", "#wheel2/NumberSwitcher", "#wheel3/NumberSwitcher"])") + ", " +
                         Wheel(1, "lock", 0, 9) + ", " + Wheel(2, "lock", 9, 9) + ", " + Wheel(3, "lock", 4, 9));
  return content;
}

struct LockRun {
  explicit LockRun() : game(LockLevel(), 1) {
    EXPECT_TRUE(game.Build());
    game.world.Step();
    // Added after the first step, so reports announced while the level starts are not counted. The
    // callback captures this and must be removed under the same key when the run ends; otherwise a
    // later report would call into a dead object.
    turnsKey = CombinationLock::ChangeNumberHandler.Add([this] { ++reports; });
  }
  ~LockRun() { CombinationLock::ChangeNumberHandler.Remove(turnsKey); }

  // Puts the wheel through one turn: into its turning state, then back to rest.
  void Turn(int k) {
    auto* wheel = game.ComponentOn<Vantor::Game::LevelObject::LevelObject>("Wheel " + std::to_string(k));
    wheel->SetCurrentStateName("Turn");
    // Resting in Idle lets the next call enter Turn afresh, so two calls in a row make two turns.
    wheel->SetCurrentStateName("Idle");
  }
  int Number(int k) const { return game.ComponentOn<NumberSwitcher>("Wheel " + std::to_string(k))->CurNum(); }
  float Prizes() const { return game.GameLevel()->GetResourceCount(game.Asset<Vantor::Game::Resources::Resource>("resources/Prize")); }
  CombinationLock& TheLock() const { return *game.ComponentOn<CombinationLock>("Lock lock"); }

  GameLevelWorld game;
  int reports = 0;
  int turnsKey = 0;
};

TEST(CombinationLockTest, WheelsStartAtTheirStartNumberAndWrapFromMaxToMin) {
  LockRun run;
  EXPECT_EQ(run.Number(1), 0);
  EXPECT_EQ(run.Number(2), 9);
  EXPECT_EQ(run.Number(3), 4);
  // The rows share one run, so the last one, wheel 1 reaching 2, builds on the first.
  struct Case {
    int wheel;
    int after;
  };
  // One turn each, in this order: 0 → 1, 9 → 0 (the wrap), 4 → 5, 1 → 2.
  const std::vector<Case> cases = {{1, 1}, {2, 0}, {3, 5}, {1, 2}};
  for (const Case& c : cases) {
    run.Turn(c.wheel);
    EXPECT_EQ(run.Number(c.wheel), c.after) << "wheel " << c.wheel;
  }
}

TEST(CombinationLockTest, PaysOncePerReportThatLeavesAllThreeRight) {
  LockRun run;
  run.Turn(1);
  run.Turn(1);  // 2
  run.Turn(2);  // 0
  EXPECT_EQ(run.Prizes(), 0.0f) << "two of three right pays nothing";
  const int before = run.reports;
  run.Turn(3);  // 5: all three right
  EXPECT_EQ(run.Prizes(), 1.0f);
  EXPECT_EQ(run.reports, before + 1) << "every report is announced";
  EXPECT_TRUE(std::all_of(run.TheLock().Solved().begin(), run.TheLock().Solved().end(), [](bool b) { return b; }));
  EXPECT_TRUE(run.TheLock().animator->GetCurrentAnimatorStateInfo(0).IsName("riddle done"));
  // A further report that keeps all three right pays again; one that breaks a wheel does not.
  run.TheLock().ChangeNumber(run.game.ComponentOn<NumberSwitcher>("Wheel 1"), 2);
  // The direct report repeats the number wheel 1 already shows, yet the prize goes from 1 to 2:
  // payment follows each report that finds all three right, not the change from unsolved to
  // solved.
  EXPECT_EQ(run.Prizes(), 2.0f);
  run.Turn(1);  // 3: wrong again
  EXPECT_EQ(run.Prizes(), 2.0f);
  // Solved follows the order of the switchers list, so index 0 is wheel 1.
  EXPECT_FALSE(run.TheLock().Solved()[0]);
}

TEST(CombinationLockTest, TurnsTheWheelPictureNamedAfterWheelAndNumber) {
  LockRun run;
  run.Turn(1);
  EXPECT_TRUE(run.TheLock().animator->GetCurrentAnimatorStateInfo(1).IsName("wheel 1 rotate 1"));
  run.Turn(3);
  EXPECT_TRUE(run.TheLock().animator->GetCurrentAnimatorStateInfo(1).IsName("wheel 3 rotate 5"));
}

TEST(CombinationLockTest, AReportFromAWheelTheLockDoesNotListChangesNothing) {
  LockRun run;
  // This switcher belongs to no scene object and is not in the lock's list. The number 2 would be
  // right for the first wheel, so it is the sender that makes the lock ignore the report.
  NumberSwitcher stranger;
  const int before = run.reports;
  run.TheLock().ChangeNumber(&stranger, 2);
  run.TheLock().ChangeNumber(nullptr, 2);
  EXPECT_EQ(run.reports, before);
  EXPECT_EQ(run.Prizes(), 0.0f);
}

// Broken lock data is a validation error at its place.
TEST(CombinationLockTest, ValidationNamesALockWithoutThreeWheelsAndAWheelItsLockDoesNotList) {
  struct Case {
    std::string objects;
    std::string expected;
  };
  // In the third row wheels 1 to 3 point at the first lock; the error expected is about wheel 4,
  // which points at "other" although that lock lists only wheels 1 to 3.
  const std::vector<Case> cases = {
      {Lock("lock", R"(["#wheel1/NumberSwitcher", "#wheel2/NumberSwitcher"])") + ", " + Wheel(1, "lock", 0, 9) + ", " +
           Wheel(2, "lock", 0, 9),
       "exactly 3 switchers"},
      {Lock("lock", R"(["#wheel1/NumberSwitcher", "#wheel2/NumberSwitcher", "#wheel3/NumberSwitcher"])", "[1, 2]") + ", " +
           Wheel(1, "lock", 0, 9) + ", " + Wheel(2, "lock", 0, 9) + ", " + Wheel(3, "lock", 0, 9),
       "exactly 3 numbers"},
      {Lock("lock", R"(["#wheel1/NumberSwitcher", "#wheel2/NumberSwitcher", "#wheel3/NumberSwitcher"])") + ", " +
           Lock("other", R"(["#wheel1/NumberSwitcher", "#wheel2/NumberSwitcher", "#wheel3/NumberSwitcher"])") + ", " +
           Wheel(1, "lock", 0, 9) + ", " + Wheel(2, "lock", 0, 9) + ", " + Wheel(3, "lock", 0, 9) + ", " + Wheel(4, "other", 0, 9),
       "does not list this number switcher"},
      {Lock("lock", R"(["#wheel1/NumberSwitcher", "#wheel2/NumberSwitcher", "#wheel3/NumberSwitcher"])") + ", " +
           Wheel(1, "lock", 12, 9) + ", " + Wheel(2, "lock", 0, 9) + ", " + Wheel(3, "lock", 0, 9),
       "startNum lies outside"},
  };
  for (const Case& c : cases) {
    testsupport::TempFolder folder;
    leveltest::LevelContent content;
    content.assets = kLockAssets;
    content.objects = gameleveltest::LevelScene("levels/Lock", c.objects);
    content.WriteTo(folder.Path());
    const std::vector<std::string> errors = engine::ValidateContent(folder.Path());
    // Message and place must occur in the same error; other errors may stand beside it.
    const bool named = std::any_of(errors.begin(), errors.end(), [&c](const std::string& e) {
      return e.find(c.expected) != std::string::npos && e.find("scenes/Test.json#/objects/") != std::string::npos;
    });
    EXPECT_TRUE(named) << c.expected << " not among " << errors.size() << " errors";
  }
}

}  // namespace
