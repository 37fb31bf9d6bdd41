/*
 * Checks that a trigger completes once the task at a tagged object can be reached from a base, on
 * a level where a rock blocks the way. The trigger asset answers directly through
 * CheckTaskAvailability, which also fills a list of the objects it found, while a handler made
 * from the asset follows the level over time. The handler looks again on a resource change after
 * the level has started, so the steps of the first test must keep their order.
 */
#include "Vantor/Game/TaskManagement/TaskAvailableTrigger.h"

#include <gtest/gtest.h>

#include "Vantor/Common/Triggers/ITriggerHandler.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::TaskManagement::TaskAvailableTrigger;

const char* kTaskAvailableTriggerAssets = R"([
  {"id": "triggers/ShrineOpen", "type": "TaskAvailableTrigger", "targetLevelObjectTags": ["shrine"],
   "task": "tasks/BuildShrine", "baseTag": "Main Base"},
  {"id": "triggers/NoBase", "type": "TaskAvailableTrigger", "targetLevelObjectTags": ["shrine"],
   "task": "tasks/BuildShrine", "baseTag": "Camp"}
])";

// The shrine at 20 lies behind a rock at 10; a porter stands at the base.
class TaskAvailableTriggerTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  // Camp has a tag but no NavGraphPoint, which is what the NoBase trigger needs.
  TaskAvailableTriggerTest() {
    Build(R"(, {"name": "Shrine", "template": "sites/Shrine", "position": [20, 0]},
             {"name": "Rock", "position": [10, 0], "components": [{"type": "NavGraphPoint", "radius": 0.3, "obstacle": true}]},
             {"name": "Camp", "tag": "Camp", "position": [3, 0]})" +
              Porter("P", 1),
          kTaskAvailableTriggerAssets);
  }
  const TaskAvailableTrigger& Trigger(const std::string& id) const { return *world->Asset<TaskAvailableTrigger>("triggers/" + id); }
};

TEST_F(TaskAvailableTriggerTest, CompletesWhenTheObstacleBeforeTheSiteGoesAndOnlyOnceTheLevelHasStarted) {
  auto handler = Trigger("ShrineOpen").GetHandler();
  handler->Start();
  std::vector<Vantor::Game::LevelObject::LevelObject*> found;
  EXPECT_FALSE(Trigger("ShrineOpen").CheckTaskAvailability(found));
  // The shrine is listed although the answer is false: finding the target does not depend on
  // reaching it.
  EXPECT_EQ(found.size(), 1u);
  world->Object("Rock")->GetComponent<Vantor::Game::NavGraph::NavGraphPoint>()->SetEnabled(false);
  EXPECT_FALSE(handler->IsComplete());  // the level has not started
  world->Level()->SetStarted(true);
  EXPECT_FALSE(handler->IsComplete());  // the start itself is not looked at
  world->Level()->ModifyResourceCount(ResourceNamed("Stone"), 1.0f);
  EXPECT_TRUE(handler->IsComplete());
  EXPECT_EQ(handler->NeededCount(), 1);
  // The current count stays at 0 even after completion, so IsComplete is the one to ask.
  EXPECT_EQ(handler->CurrentCount(), 0);
}

TEST_F(TaskAvailableTriggerTest, ABaseObjectWithoutANavigationPointAnswersFalse) {
  world->Object("Rock")->GetComponent<Vantor::Game::NavGraph::NavGraphPoint>()->SetEnabled(false);
  std::vector<Vantor::Game::LevelObject::LevelObject*> found;
  // A true answer first shows that the way is open, so the false one below comes from the base.
  EXPECT_TRUE(Trigger("ShrineOpen").CheckTaskAvailability(found));
  EXPECT_FALSE(Trigger("NoBase").CheckTaskAvailability(found));
}

}  // namespace
