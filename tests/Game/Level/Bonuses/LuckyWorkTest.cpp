// Lucky work on a worked object: with the ability, the first progress of the work rolls once.

#include "Game/Level/Bonuses/LuckyWork.h"

#include <gtest/gtest.h>

#include "Game/Level/GameLevelWorld.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Random.h"
#include "support/SceneLookups.h"
#include "support/tasks/TaskContent.h"

namespace {

using Vantor::Game::LevelObject::Components::Work::WorkComponent;

// The shrine takes a second of work; its lucky-work roll succeeds always (chance 100) or never (0).
std::string LuckyWorkScene(int chance) {
  // The raw string is cut in two to insert the chance as a bare JSON number. The LuckyWork
  // component sits on an object of its own and reaches the shrine's work by reference, so it can
  // be looked up apart from the shrine.
  return R"([
    {"id": "level", "name": "Level", "components": [{"type": "Level", "levelConfig": "levels/T"}]},
    {"id": "graph", "name": "NavGraph", "components": [{"type": "NavGraph", "vertices": [[0, 0], [30, 0]], "edges": [{"vertex1": 0, "vertex2": 1}]}]},
    {"id": "tasks", "name": "TaskManager", "components": [{"type": "TaskManager"}]},
    {"id": "base", "name": "Base", "tag": "Main Base", "position": [0, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}]},
    {"id": "porter", "name": "Porter", "template": "units/Worker", "position": [1, 0]},
    {"id": "shrine", "name": "Shrine", "template": "sites/Shrine", "position": [2, 0]},
    {"name": "Luck", "components": [{"type": "LuckyWork", "chance": )" + std::to_string(chance) + R"(, "workComponent": "#shrine/WorkComponent"}]}])";
}

const char* kLuckyWorkLevel = R"([{"id": "levels/T", "type": "TestLevelConfig", "onLevelResources": [
  {"resource": "resources/Wood", "count": 20, "resourceLimit": 100}]}])";

class LuckyWorkTest : public ::testing::Test {
 protected:
  // May be called more than once in a test, to compare two settings. The owned count is saved
  // before the world is built, so the level opens with it.
  void Build(int chance, float owned) {
    run.reset();  // one world at a time: the next takes over the profiles folder
    run = std::make_unique<gameleveltest::GameLevelWorld>(taskstest::TaskContent(LuckyWorkScene(chance), kLuckyWorkLevel), 1, 0.05);
    run->Player()->SavePersistentResourceCount("LuckyWork", owned);
    ASSERT_TRUE(run->Build()) << run->database.Errors().Text();
    run->Frames(1);
  }
  // Seconds of level time until the shrine is built, ordered now.
  float BuildShrine() {
    auto* manager = Vantor::Game::TaskManagement::TaskManager::ExistingInstance();
    auto* shrine = testsupport::ComponentOnAny<Vantor::Game::LevelObject::LevelObject>(run->world, "Shrine");
    // A plain EXPECT, because ASSERT cannot be used in a function that returns a value. If the
    // order is refused, the failure is recorded and the loop still ends by itself.
    EXPECT_NE(manager->AddTask(shrine, run->database.Find<Vantor::Game::TaskManagement::Task>("tasks/BuildShrine")), nullptr);
    // At most 400 frames of 0.05 s, 20 seconds in all. The state is checked before each step, so a
    // shrine found built after 30 steps gives 1.5.
    for (int frame = 0; frame < 400; ++frame) {
      if (shrine->CurrentStateName() == "Built") return static_cast<float>(frame) * 0.05f;
      run->world.Step();
    }
    // A negative time marks a shrine that was not built within the limit.
    return -1.0f;
  }
  // Searches anew on each call, so it gives null once the component has been removed.
  Level::Bonuses::LuckyWork* Luck() const { return testsupport::ComponentOnAny<Level::Bonuses::LuckyWork>(run->world, "Luck"); }

  std::unique_ptr<gameleveltest::GameLevelWorld> run;
};

TEST_F(LuckyWorkTest, ASuccessfulRollFinishesTheWorkAtOnce) {
  Build(100, 1);
  const float lucky = BuildShrine();
  Build(0, 1);
  const float plain = BuildShrine();
  // Without these checks a lucky run that timed out at -1 would pass the comparison below.
  ASSERT_GT(lucky, 0.0f);
  ASSERT_GT(plain, 0.0f);
  EXPECT_LT(lucky, plain - 0.5f);  // the second of work is skipped
}

TEST_F(LuckyWorkTest, AFailedRollRemovesTheComponentAndWithoutTheAbilityItIsOff) {
  Build(0, 1);
  ASSERT_NE(Luck(), nullptr);
  EXPECT_TRUE(Luck()->isLuckyWork);
  // The time is not needed here; the work only has to progress so that the roll takes place and
  // fails.
  BuildShrine();
  EXPECT_EQ(Luck(), nullptr);
  // The chance is 100, so only the missing ability can explain that the component is off. It still
  // exists, unlike after a failed roll.
  Build(100, 0);
  EXPECT_FALSE(Luck()->isLuckyWork);
  EXPECT_FALSE(Luck()->Enabled());
}

}  // namespace
