/*
 * Drives a task manager through the life of a task: ordering pays the goods and queues it, later
 * frames give it free workers and work points, and completing or cancelling takes it out of the
 * queue. The tests read the result from the level's resource counts, from the workers and open
 * places of the queued task, and from a log of the manager's events. The level starts with 20 wood
 * and 10 stone, so an order of the Big task leaves 10 and 8. Workers are looked at after a frame
 * has run, since that is when they are assigned.
 */
#include "Vantor/Game/TaskManagement/TaskManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Vantor/Game/Bonuses/LevelResourceFreezeBonus.h"
#include "Vantor/Game/LevelObject/Components/Work/OccupableWorkpoint.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Log.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::LevelObject::LevelObject;
using Vantor::Game::LevelObject::Components::Work::OccupableWorkpoint;
using Vantor::Game::LevelObject::Components::Work::WorkComponent;
using Vantor::Game::LevelObject::Components::Worker::WorkerComponent;
using Vantor::Game::Resources::Resource;
using Vantor::Game::TaskManagement::Task;
using Vantor::Game::TaskManagement::TaskInQueue;
using Vantor::Game::TaskManagement::TaskInQueueEvent;
using Vantor::Game::TaskManagement::TaskManager;
using Vantor::Game::TaskManagement::TaskManagerEventType;

// Test records: a site that takes long to build (so tasks stay queued), a costly task, a two-porter
// task and a task with a follow-up.
const char* kTaskManagerAssets = R"([
  {"id": "tasks/Big", "type": "Task", "taskCostsNew": [
    {"resource": "resources/Wood", "resourceCount": 10}, {"resource": "resources/Stone", "resourceCount": 2},
    {"resource": "resources/Porter", "resourceCount": 1}]},
  {"id": "tasks/Pair", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 2}]},
  {"id": "tasks/First", "type": "Task", "nextTask": "tasks/Second",
   "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}]},
  {"id": "tasks/Second", "type": "Task", "taskCostsNew": [{"resource": "resources/Wood", "resourceCount": 1},
    {"resource": "resources/Porter", "resourceCount": 1}]}
])";

// With the site at 15, its spots lie at 14.5 and 15.5. Two spots let two workers hold a place at
// the same site.
const char* kTaskManagerTemplates = R"([
  {"id": "test/Site", "object": {"name": "Site", "components": [
    {"type": "LevelObject", "tagCollection": ["site"], "currentStateName": "Site", "states": [{"name": "Site"}]},
    {"type": "WorkComponent", "componentStates": [
      {"levelObjectStatesList": ["Site"], "stateType": "WorkStartsWithAllWorkers", "workTime": 1000}]}
  ], "children": [
    {"name": "Spot A", "position": [-0.5, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}, {"type": "OccupableWorkpoint"}]},
    {"name": "Spot B", "position": [0.5, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}, {"type": "OccupableWorkpoint"}]}
  ]}}
])";

// A site at 15 with two occupable spots, an object without a work component at 20, and the porters.
class TaskManagerTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  using taskstest::TaskTestLevel::Porter;
  // May be called more than once in a test. The old log is dropped before the level is built and
  // the new one is made afterwards, so events raised during the build are not recorded.
  void Build(const std::string& porters) {
    events.reset();
    TaskTestLevel::Build(R"(, {"id": "site", "name": "Site", "template": "test/Site", "position": [15, 0]},
      {"id": "bare", "name": "Bare", "position": [20, 0], "components": [
        {"type": "LevelObject", "tagCollection": ["bare"], "currentStateName": "Idle", "states": [{"name": "Idle"}]}]})" +
                             porters,
                         kTaskManagerAssets, kTaskManagerTemplates);
    events = std::make_unique<leveltest::EventLog<TaskInQueueEvent>>();
  }
  int Occupied() const { return TaskTestLevel::Occupied("Site"); }

  std::unique_ptr<leveltest::EventLog<TaskInQueueEvent>> events;
};

TEST_F(TaskManagerTest, OrderingTwiceWhileQueuedQueuesOnceAndPaysOnce) {
  Build(Porter("P", 1));
  EXPECT_NE(Manager().AddTask(Object("Site"), TaskNamed("Big")), nullptr);
  // The refused order returns null and takes no goods; a second payment would have used up the
  // wood.
  EXPECT_EQ(Manager().AddTask(Object("Site"), TaskNamed("Big")), nullptr);
  EXPECT_EQ(Manager().TasksQueue().size(), 1u);
  EXPECT_EQ(Count("Wood"), 10.0f);
  EXPECT_EQ(Count("Stone"), 8.0f);
  EXPECT_EQ(events->subtypes, std::vector<TaskManagerEventType>{TaskManagerEventType::TaskQueued});
}

TEST_F(TaskManagerTest, AnUnaffordableOrderIsIgnoredAndNothingIsPaid) {
  Build(Porter("P", 1));
  world->Level()->ModifyResourceCount(world->Asset<Resource>("resources/Wood"), -12.0f);  // 8 left
  // The stone would cover its part of the cost, but wood is 2 short and the order is refused as a
  // whole.
  EXPECT_EQ(Manager().AddTask(Object("Site"), TaskNamed("Big")), nullptr);
  EXPECT_TRUE(Manager().TasksQueue().empty());
  EXPECT_EQ(Count("Wood"), 8.0f);
  EXPECT_TRUE(events->subtypes.empty());
}

TEST_F(TaskManagerTest, CancellingRefundsEveryGoodAndCancellingAfterCompletionDoesNothing) {
  Build(Porter("P", 1));
  TaskInQueue* task = Manager().AddTask(Object("Site"), TaskNamed("Big"));
  ASSERT_NE(task, nullptr);
  Manager().CancelTask(*task);
  EXPECT_EQ(Count("Wood"), 20.0f);
  EXPECT_EQ(Count("Stone"), 10.0f);
  EXPECT_TRUE(Manager().TasksQueue().empty());

  // The cancelled task no longer blocks the same order for the same site, so it is queued and paid
  // for again.
  task = Manager().AddTask(Object("Site"), TaskNamed("Big"));
  ASSERT_NE(task, nullptr);
  // Completion takes the task out of the queue. This reference keeps it alive so that the
  // CancelTask call below still gets a valid object.
  const auto keep = task->shared_from_this();
  Manager().CompleteTask(*task);
  Manager().CancelTask(*task);
  EXPECT_EQ(Count("Wood"), 10.0f);
  EXPECT_EQ(Count("Stone"), 8.0f);
  EXPECT_EQ(events->subtypes, (std::vector<TaskManagerEventType>{TaskManagerEventType::TaskQueued,
                                                                 TaskManagerEventType::TaskCancelled,
                                                                 TaskManagerEventType::TaskQueued,
                                                                 TaskManagerEventType::TaskComplete}));
}

TEST_F(TaskManagerTest, UnderAFreezeOfDecreasesAnOrderPaysNothingAndItsCancellationGivesNothingBack) {
  Build(Porter("P", 1));
  Vantor::Game::Bonuses::LevelResourceFreezeBonus freeze;
  nlohmann::json fields = {{"freezeBonusType", "FreezeDecrease"}, {"affectedResources", {"resources/Wood"}}};
  engine::ContentErrors errors;
  const engine::ReadContext where(errors, "test", "", &world->database, nullptr);
  // The bonus gets its fields through the type registry's asset reader, with the database at hand
  // to resolve the wood reference.
  engine::TypeRegistry::Instance().FindAsset("LevelResourceFreezeBonus")->ReadAsset(
      freeze, engine::FieldValue::Members(fields, where, {}), where);
  ASSERT_TRUE(errors.Empty()) << errors.Text();
  world->Level()->AddBonus(&freeze);
  TaskInQueue* task = Manager().AddTask(Object("Site"), TaskNamed("Big"));
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(Count("Wood"), 20.0f);  // the freeze dropped the payment
  // Stone is not among the frozen resources, so its 2 are paid as usual.
  EXPECT_EQ(Count("Stone"), 8.0f);
  // The freeze ends before the cancellation, so nothing but the task's own record of what was paid
  // can hold the refund back. Refunding the listed cost would bring wood to 30 instead of 20.
  world->Level()->RemoveBonus(&freeze);
  Manager().CancelTask(*task);
  EXPECT_EQ(Count("Wood"), 20.0f);  // no gain from an order followed by a cancel
  EXPECT_EQ(Count("Stone"), 10.0f);
}

TEST_F(TaskManagerTest, AQueuedTaskWhoseTargetIsDestroyedIsCancelledWithItsRefundAtTheNextPass) {
  Build(Porter("P", 29));
  ASSERT_NE(Manager().AddTask(Object("Site"), TaskNamed("Big")), nullptr);
  EXPECT_EQ(Count("Wood"), 10.0f);
  // No frame has run since the order, so the task has no worker yet when its target goes.
  world->world.Destroy(world->Object("Site"));
  world->Frames(2);
  EXPECT_TRUE(Manager().TasksQueue().empty());
  EXPECT_EQ(Count("Wood"), 20.0f);
  EXPECT_EQ(events->subtypes.back(), TaskManagerEventType::TaskCancelled);
  EXPECT_EQ(Worker("P")->CurrentTask(), nullptr);
}

TEST_F(TaskManagerTest, TheNearestFreeWorkerIsAssignedAndEqualDistancesKeepTheFirstRegistered) {
  // Measured to 14.3, the distances are 12 and 7, then 7 and 12, then 4 and 4. The first two cases
  // swap the positions, which shows that nearness decides before the order of registration does.
  struct Case {
    float first;
    float second;
    const char* expected;
  };
  // The site's nearer spot is at 14.5; its circle begins at 14.3.
  for (const Case& c : {Case{2.3f, 7.3f, "Second"}, Case{7.3f, 2.3f, "First"}, Case{10.3f, 10.3f, "First"}}) {
    Build(Porter("First", c.first) + Porter("Second", c.second));
    TaskInQueue* task = Manager().AddTask(Object("Site"), TaskNamed("Big"));
    ASSERT_NE(task, nullptr);
    world->Frames(1);
    ASSERT_EQ(task->Workers().size(), 1u);
    EXPECT_EQ(task->Workers()[0].Get(), Worker(c.expected)) << c.first << " / " << c.second;
    // The worker's spot counts as occupied from the moment of assignment, long before the porter
    // could have walked there.
    EXPECT_EQ(Occupied(), 1);
  }
}

TEST_F(TaskManagerTest, ATaskNeedingTwoWorkersGetsOnePerFrameAndEachWorkerOneTask) {
  Build(Porter("A", 5) + Porter("B", 25));
  TaskInQueue* pair = Manager().AddTask(Object("Site"), TaskNamed("Pair"));
  TaskInQueue* big = Manager().AddTask(Object("Site"), TaskNamed("Big"));
  ASSERT_NE(pair, nullptr);
  ASSERT_NE(big, nullptr);
  world->Frames(1);
  EXPECT_EQ(pair->Workers().size(), 1u);
  // WorkerCosts holds the places still open: the two-porter cost began as two entries, and each
  // assignment removes one.
  EXPECT_EQ(pair->WorkerCosts().size(), 1u);
  EXPECT_EQ(big->Workers().size(), 1u);  // the other free worker, in the same pass
  EXPECT_NE(pair->Workers()[0].Get(), big->Workers()[0].Get());
  world->Frames(1);
  // The second place stays open because Big holds the other porter; a worker is not taken from one
  // task to fill another.
  EXPECT_EQ(pair->Workers().size(), 1u);  // nobody left free
  EXPECT_TRUE(Manager().HasFreeWorkers(nullptr) == false);
}

TEST_F(TaskManagerTest, CompletingTwiceRaisesOneCompletionAndOneFollowUp) {
  Build(Porter("P", 10));
  TaskInQueue* first = Manager().AddTask(Object("Site"), TaskNamed("First"));
  ASSERT_NE(first, nullptr);
  world->Frames(1);
  ASSERT_EQ(first->Workers().size(), 1u);
  // Keeps the finished task alive for the second CompleteTask call, which must find it already
  // complete and do nothing.
  const auto keep = first->shared_from_this();
  Manager().CompleteTask(*first);
  Manager().CompleteTask(*first);
  world->Frames(1);
  ASSERT_EQ(Manager().TasksQueue().size(), 1u);
  const TaskInQueue& second = *Manager().TasksQueue()[0];
  EXPECT_EQ(second.GetTask(), TaskNamed("Second"));
  EXPECT_EQ(second.Initiator(), Object("Site"));
  // The finished task's worker is handed the follow-up and holds its work point.
  ASSERT_EQ(second.Workers().size(), 1u);
  EXPECT_EQ(second.Workers()[0].Get(), Worker("P"));
  EXPECT_EQ(Worker("P")->CurrentTask(), &second);
  EXPECT_EQ(Occupied(), 1);
  // First costs no goods and Second costs 1 wood, so 19 shows that the follow-up was paid for
  // once.
  EXPECT_EQ(Count("Wood"), 19.0f);
  EXPECT_EQ(std::count(events->subtypes.begin(), events->subtypes.end(), TaskManagerEventType::TaskComplete), 1);
  // One event is for First and one for Second; a repeated follow-up would add a third.
  EXPECT_EQ(std::count(events->subtypes.begin(), events->subtypes.end(), TaskManagerEventType::TaskQueued), 2);
}

TEST_F(TaskManagerTest, ATargetWithoutAWorkComponentGetsNoWorkerAndCancellingItRefunds) {
  Build(Porter("P", 10));
  // The order is accepted and paid for even though the target has no work component; the lack
  // shows when no worker is assigned.
  TaskInQueue* task = Manager().AddTask(Object("Bare"), TaskNamed("Big"));
  ASSERT_NE(task, nullptr);
  world->Frames(2);
  EXPECT_TRUE(task->Workers().empty());
  EXPECT_TRUE(Worker("P")->IsFree());
  Manager().CancelTask(*task);
  EXPECT_EQ(Count("Wood"), 20.0f);
}

}  // namespace
