/*
 * Checks how a task's costs are scaled by bonuses, how a queued task splits them, and how triggers
 * count queued tasks. The fixture cases build a level with a site, two porters and the assets
 * below. Bonuses are locals handed to the level by address, so a case takes them out again before
 * it ends. Trigger handlers must be started before the manager queues the tasks they are to count.
 */
#include "Vantor/Game/TaskManagement/Task.h"

#include <gtest/gtest.h>

#include "Vantor/Game/Bonuses/TaskCostReduceBonus.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskTrigger.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::Bonuses::TaskCostReduceBonus;
using Vantor::Game::TaskManagement::Task;
using Vantor::Game::TaskManagement::TaskCost;
using Vantor::Game::TaskManagement::TaskInQueue;

TEST(TaskCostTest, AModifiedCostRoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int count;
    float modifier;
    int expected;
  };
  const Vantor::Game::Resources::Resource wood;
  // 5 × 0.5 = 2.5 gives 2, which rules out rounding halves up, and 3 × 0.5 = 1.5 gives 2, which
  // rules out cutting off. 3 × 0.4 = 1.2 is no half and goes to the nearest.
  for (const Case& c : {Case{5, 0.5f, 2}, Case{3, 0.5f, 2}, Case{7, 0.5f, 4}, Case{10, 0.25f, 2}, Case{6, 0.25f, 2},
                        Case{4, 1.0f, 4}, Case{3, 0.4f, 1}}) {
    EXPECT_EQ(TaskCost(TaskCost(&wood, c.count), c.modifier).ResourceCount(), c.expected) << c.count << " × " << c.modifier;
  }
}

// The order of the costs matters, as the cases read them by index: wood is first in Cheap but
// second in Crew. Cheap's odd counts, 5 and 3, give halves under a modifier of 0.5.
const char* kTaskAssets = R"([
  {"id": "tasks/Cheap", "type": "Task", "taskCostsNew": [{"resource": "resources/Wood", "resourceCount": 5},
    {"resource": "resources/Stone", "resourceCount": 3}]},
  {"id": "tasks/Crew", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 2},
    {"resource": "resources/Wood", "resourceCount": 10}]},
  {"id": "triggers/AnyQueued", "type": "TaskTrigger", "eventType": "TaskQueued"},
  {"id": "triggers/CheapQueued", "type": "TaskTrigger", "eventType": "TaskQueued", "possibleTasks": ["tasks/Cheap"]}
])";

class TaskTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  TaskTest() {
    Build(R"(, {"name": "Site", "template": "sites/Shrine", "position": [20, 0]})" + Porter("A", 1) + Porter("B", 2), kTaskAssets);
  }
  // The bonus must outlive its place in the level, which gets its address. Only Cheap is affected.
  void AddReduction(TaskCostReduceBonus& bonus, float modifier) {
    bonus.SetCostModifier(modifier);
    bonus.SetAffectedTasks({TaskNamed("Cheap")});
    world->Level()->AddBonus(&bonus);
  }
};

TEST_F(TaskTest, ReductionBonusesMultiplyAndTheScratchListIsRefilledWithNewElements) {
  TaskCostReduceBonus half;
  TaskCostReduceBonus again;
  TaskCostReduceBonus unrelated;
  // No tasks are set here. Were it applied, wood would cost 5 × 0.5 × 0.1 = 0.25, so 0 and not 2.
  unrelated.SetCostModifier(0.1f);
  world->Level()->AddBonus(&unrelated);
  AddReduction(half, 0.5f);
  const Task* cheap = TaskNamed("Cheap");
  const auto& first = cheap->GetCurrentCosts(Object("Site"));
  // A copy, because the next call refills the list that first refers to.
  const std::vector<TaskCost> kept = first;
  EXPECT_EQ(first[0].ResourceCount(), 2);  // 2.5 goes to 2
  EXPECT_EQ(first[1].ResourceCount(), 2);  // 1.5 goes to 2
  AddReduction(again, 0.5f);
  const auto& second = cheap->GetCurrentCosts(Object("Site"));
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second[0].ResourceCount(), 1);  // 1.25
  EXPECT_EQ(second[1].ResourceCount(), 1);  // 0.75
  EXPECT_EQ(kept[0].ResourceCount(), 2);
  for (auto* bonus : {&half, &again, &unrelated}) world->Level()->RemoveBonus(bonus);
  EXPECT_EQ(TaskNamed("Crew")->GetCurrentCosts(nullptr)[1].ResourceCount(), 10);
}

TEST_F(TaskTest, AQueuedTaskSplitsWorkerPlacesFromGoodsAndWorkerCostsCountBusyWorkers) {
  const Task* crew = TaskNamed("Crew");
  EXPECT_TRUE(crew->IsTaskAvailable(Object("Site")));
  const TaskInQueue queued(crew, Object("Site"), Object("Site"));
  // Two porters make two worker entries, one a place, while ten wood stay one entry with a count
  // of 10.
  EXPECT_EQ(queued.WorkerCosts().size(), 2u);
  ASSERT_EQ(queued.ResourceCosts().size(), 1u);
  EXPECT_EQ(queued.ResourceCosts()[0].ResourceCount(), 10);
  Object("A")->SetCurrentStateName("Working");  // busy, still counted
  EXPECT_TRUE(crew->IsTaskAvailable(Object("Site")));
  // The porters are untouched, so only the missing wood can make the task unavailable.
  world->Level()->ModifyResourceCount(ResourceNamed("Wood"), -11.0f);
  EXPECT_FALSE(crew->IsTaskAvailable(Object("Site")));
}

TEST_F(TaskTest, ATaskTriggerWithoutTasksCountsAnyTaskAndOneWithTasksOnlyThose) {
  using Vantor::Game::TaskManagement::TaskTrigger;
  auto any = world->Asset<TaskTrigger>("triggers/AnyQueued")->GetHandler();
  auto cheapOnly = world->Asset<TaskTrigger>("triggers/CheapQueued")->GetHandler();
  any->Start();
  cheapOnly->Start();
  ASSERT_NE(Manager().AddTask(Object("Site"), TaskNamed("Crew")), nullptr);
  EXPECT_EQ(any->CurrentCount(), 1);
  EXPECT_EQ(cheapOnly->CurrentCount(), 0);
  ASSERT_NE(Manager().AddTask(Object("Site"), TaskNamed("Cheap")), nullptr);
  EXPECT_EQ(cheapOnly->CurrentCount(), 1);
  EXPECT_TRUE(world->Asset<TaskTrigger>("triggers/AnyQueued")->ContainsTask(TaskNamed("Cheap")));
  EXPECT_FALSE(world->Asset<TaskTrigger>("triggers/CheapQueued")->ContainsTask(TaskNamed("Crew")));
}

}  // namespace
