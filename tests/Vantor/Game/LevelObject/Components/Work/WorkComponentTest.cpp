/*
 * Checks how work at a site starts, progresses and ends, and what that does to the task, its
 * workers and their goods. Most tests build a site with some workers, order a task so that workers
 * are assigned to work points, and then report arrivals by hand. From there time is stepped and
 * progress, events and the task queue are read. Event logs are created after Build, so they hold
 * only what happens once the level stands.
 */
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"

#include <gtest/gtest.h>

#include "Vantor/Game/Bonuses/LevelObjectBonuses/WorkResourcesBonus.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentEvent.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "engine/Log.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::LevelObject::Components::Work::WorkComponent;
using Vantor::Game::LevelObject::Components::Work::WorkComponentEvent;
using Vantor::Game::LevelObject::Components::Work::WorkComponentEventType;
using Vantor::Game::LevelObject::Components::Work::WorkComponentState;
using Vantor::Game::LevelObject::Components::Worker::WorkerComponentEvent;
using Vantor::Game::LevelObject::Components::Worker::WorkerComponentEventType;
using Vantor::Game::Resources::ResourceValue;
using Vantor::Game::TaskManagement::TaskInQueue;
using Vantor::Game::TaskManagement::TaskInQueueEvent;
using Vantor::Game::TaskManagement::TaskManagerEventType;

// Tasks for one, two and three porters; a statue is a worker that never walks (no runner, speed 0),
// so the tests decide when it arrives.
const char* kWorkComponentAssets = R"([
  {"id": "tasks/One", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}]},
  {"id": "tasks/Two", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 2}]},
  {"id": "tasks/Three", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 3}]},
  {"id": "triggers/HalfDone", "type": "WorkComponentTrigger", "eventType": "WorkProgress", "targetType": "TriggerOwner",
   "workProgress": {"comparsionType": "MoreOrEqual", "value": 0.5}}
])";

const char* kWorkComponentTemplates = R"([
  {"id": "test/Statue", "object": {"name": "Statue", "components": [
    {"type": "NavGraphAgent", "speed": 0},
    {"type": "LevelObject", "tagCollection": ["statue"], "currentStateName": "Stand", "states": [{"name": "Stand"}]},
    {"type": "WorkerComponent", "componentStates": [
      {"levelObjectStatesList": ["Stand"], "stateType": "Active", "resource": "resources/Porter"}]}
  ]}}
])";

// A site at 20 with `spots` occupable work points half a unit apart.
std::string Site(const std::string& workState, int spots = 3) {
  std::string children;
  for (int i = 0; i < spots; ++i) {
    // Offsets are relative to the site: three spots lie at 0, 0.5 and 1. The comma goes before
    // each spot but the first, so that the list stays valid JSON.
    children += std::string(i ? ", " : "") + R"({"name": "Spot", "position": [)" + std::to_string(0.5 * i) +
                R"(, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}, {"type": "OccupableWorkpoint"}]})";
  }
  // The trigger moves the site from "Work" to "Half" once progress reaches 0.5. A work state that
  // lists only "Work" therefore ends there; one that must run to completion has to list "Half" as
  // well.
  return R"(, {"id": "site", "name": "Site", "position": [20, 0], "components": [
      {"type": "LevelObject", "tagCollection": ["site"], "currentStateName": "Work", "states": [
        {"name": "Work", "stateTransitions": [{"trigger": "triggers/HalfDone", "states": [{"targetStateName": "Half"}]}]},
        {"name": "Half"}, {"name": "Other"}]},
      {"type": "WorkComponent", "componentStates": [)" +
         workState + R"(]}],
     "children": [)" + children + "]}";
}

// Statues are named S0, S1 and so on and stand at 2, 3 and up, to the left of the site at 20. The
// names are what Arrive takes.
std::string Statues(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += R"(, {"name": "S)" + std::to_string(i) + R"(", "template": "test/Statue", "position": [)" +
            std::to_string(2 + i) + ", 0]}";
  }
  return text;
}

class WorkComponentTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  // Hides the base Build so that the tests here pass only their objects; the qualified call keeps
  // it from calling itself.
  void Build(const std::string& objects) { TaskTestLevel::Build(objects, kWorkComponentAssets, kWorkComponentTemplates); }
  WorkComponent& Work() const { return *Component<WorkComponent>("Site"); }
  // Orders the task and runs the assignment passes it needs.
  TaskInQueue* Order(const std::string& task, int workers) {
    // One frame is run for each worker asked for, so a task for two porters gets two frames. A
    // refused task fails the check but still returns null to the caller.
    TaskInQueue* queued = Manager().AddTask(Object("Site"), TaskNamed(task));
    EXPECT_NE(queued, nullptr);
    world->Frames(workers);
    return queued;
  }
  // Sends the event that tells the site a worker has started its task. Call it after Order, when
  // the statue has been given one.
  void Arrive(const std::string& statue) const {
    Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
        WorkerComponentEvent(WorkerComponentEventType::TaskStarted, Worker(statue)));
  }
};

TEST_F(WorkComponentTest, WithOneOfTwoWorkersTheWorkRunsAtHalfSpeedUntilTheSecondArrives) {
  // All three states are listed, so passing progress 0.5 does not cut the work short.
  Build(Site(R"({"levelObjectStatesList": ["Work", "Half", "Other"], "stateType": "WorkStartsWithOneWorker", "workTime": 10})") +
        Statues(2));
  leveltest::EventLog<WorkComponentEvent> work;
  Order("Two", 2);
  Arrive("S0");
  EXPECT_TRUE(Work().WorkStarted());
  EXPECT_FLOAT_EQ(Work().CurrentWorkSpeed(), 0.5f);
  // At half speed 4 of 10 seconds give 4 * 0.5 / 10 = 0.2. The remaining 0.8 takes 8 seconds at
  // full speed, so the work is still unfinished after 7.8 and complete after 8.2.
  Seconds(4.0f);
  EXPECT_NEAR(Work().WorkProgress, 0.2f, 0.01f);
  Arrive("S1");
  EXPECT_FLOAT_EQ(Work().CurrentWorkSpeed(), 1.0f);
  Seconds(7.8f);
  EXPECT_EQ(std::count(work.subtypes.begin(), work.subtypes.end(), WorkComponentEventType::WorkComplete), 0);
  Seconds(0.4f);
  EXPECT_EQ(std::count(work.subtypes.begin(), work.subtypes.end(), WorkComponentEventType::WorkComplete), 1);
  EXPECT_TRUE(Manager().TasksQueue().empty());
}

TEST_F(WorkComponentTest, WithAllWorkersNothingProgressesUntilTheLastArrives) {
  Build(Site(R"({"levelObjectStatesList": ["Work"], "stateType": "WorkStartsWithAllWorkers", "workTime": 1})") + Statues(3));
  leveltest::EventLog<TaskInQueueEvent> tasks;
  Order("Three", 3);
  Arrive("S0");
  Arrive("S1");
  // As long as the whole work time, so work that had wrongly begun with two of three workers would
  // show clear progress.
  Seconds(1.0f);
  EXPECT_FALSE(Work().WorkStarted());
  EXPECT_EQ(Work().WorkProgress, 0.0f);
  Arrive("S2");
  EXPECT_TRUE(Work().WorkStarted());
  EXPECT_EQ(tasks.subtypes.back(), TaskManagerEventType::TaskStarted);
}

TEST_F(WorkComponentTest, WorkWithoutWorkersRunsOnActivationAndCompletesNoTask) {
  Build(Site(R"({"levelObjectStatesList": ["Work", "Half"], "stateType": "WorkStartsWithoutWorkers", "workTime": 5})"));
  leveltest::EventLog<TaskInQueueEvent> tasks;
  leveltest::EventLog<WorkComponentEvent> work;
  // No order and no arrival came before this: building the level in the "Work" state is enough to
  // start the work.
  EXPECT_TRUE(Work().WorkStarted());
  // The two waits bracket the five-second work time: nothing is complete at 4.8 seconds, and one
  // completion has come by 5.2.
  Seconds(4.8f);
  EXPECT_EQ(std::count(work.subtypes.begin(), work.subtypes.end(), WorkComponentEventType::WorkComplete), 0);
  Seconds(0.4f);
  EXPECT_EQ(std::count(work.subtypes.begin(), work.subtypes.end(), WorkComponentEventType::WorkComplete), 1);
  EXPECT_TRUE(tasks.subtypes.empty());
}

TEST_F(WorkComponentTest, AWorkTimeOfZeroReachesOneAtTheFirstStepAndCompletesAfterItsWait) {
  // "Half" is listed too, so that the progress trigger's state change does not end the work early.
  Build(Site(R"({"levelObjectStatesList": ["Work", "Half"], "stateType": "WorkStartsWithOneWorker", "workTime": 0})") + Statues(1));
  Order("One", 1);
  Arrive("S0");
  // No frame runs between the arrival and this check, so the first step is taken while the arrival
  // event is handled. The task stays queued until the short wait after that step has passed.
  EXPECT_GE(Work().WorkProgress, 1.0f);
  EXPECT_FALSE(Manager().TasksQueue().empty());
  Seconds(0.12f);
  EXPECT_TRUE(Manager().TasksQueue().empty());
}

TEST_F(WorkComponentTest, WorkCompleteComesOneStepWaitAfterTheProgressReportThatReachesOne) {
  Build(Site(R"({"levelObjectStatesList": ["Work", "Half"], "stateType": "WorkStartsWithoutWorkers", "workTime": 1})"));
  leveltest::EventLog<WorkComponentEvent> work;
  const auto completes = [&] {
    return std::count(work.subtypes.begin(), work.subtypes.end(), WorkComponentEventType::WorkComplete);
  };
  Seconds(0.95f);
  // The loop below must itself see progress reach 1. If it were already there, the moment would be
  // unknown and the waits that follow would measure nothing.
  ASSERT_LT(Work().WorkProgress, 1.0f);
  while (Work().WorkProgress < 1.0f) world->Frames(1);
  EXPECT_EQ(completes(), 0);
  // Counted from the frame where progress reached 1, completion must still be absent after 0.08
  // seconds and present after 0.12.
  Seconds(0.08f);
  EXPECT_EQ(completes(), 0);
  Seconds(0.04f);
  EXPECT_EQ(completes(), 1);
}

TEST_F(WorkComponentTest, ContentWarnsAboutAWorkTimeOfZero) {
  const int warnings = engine::Log::WarningCount();
  // No workers are needed, because the warning comes from loading the content and not from running
  // the work. It must also be the last one logged, as the next check reads only that.
  Build(Site(R"({"levelObjectStatesList": ["Work"], "stateType": "WorkStartsWithOneWorker", "workTime": 0})"));
  EXPECT_GT(engine::Log::WarningCount(), warnings);
  EXPECT_NE(engine::Log::LastWarning().find("workTime"), std::string::npos);
}

TEST_F(WorkComponentTest, AProgressTriggerFiresAtTheFirstStepReachingHalfAndLeavingTheStateMidWorkCompletesTheTask) {
  // Only "Work" is listed, so the trigger's move to "Half" takes the site out of its work state.
  // With two seconds of work, 0.9 seconds give 0.45 and keep the state, while 1.1 pass the half.
  Build(Site(R"({"levelObjectStatesList": ["Work"], "stateType": "WorkStartsWithOneWorker", "workTime": 2})") + Statues(1));
  leveltest::EventLog<WorkerComponentEvent> workers;
  leveltest::EventLog<TaskInQueueEvent> tasks;
  Order("One", 1);
  Arrive("S0");
  Seconds(0.9f);
  EXPECT_EQ(Object("Site")->CurrentStateName(), "Work");
  Seconds(0.2f);
  EXPECT_EQ(Object("Site")->CurrentStateName(), "Half");  // left at progress 0.5: the task is complete
  EXPECT_EQ(tasks.subtypes.back(), TaskManagerEventType::TaskComplete);
  EXPECT_EQ(workers.subtypes.back(), WorkerComponentEventType::TaskComplete);
  EXPECT_FALSE(Work().WorkStarted());
  EXPECT_TRUE(Manager().TasksQueue().empty());
}

TEST_F(WorkComponentTest, AnOccupiedPointIsSkippedAndCancellingFreesIt) {
  Build(Site(R"({"levelObjectStatesList": ["Work"], "stateType": "WorkStartsWithAllWorkers", "workTime": 5})", 1) + Statues(2));
  // Two workers are asked for although the site has a single spot, so that the second assignment
  // has nowhere to go.
  TaskInQueue* task = Order("Two", 2);
  EXPECT_EQ(task->Workers().size(), 1u);  // one spot: the second worker finds none free
  EXPECT_EQ(Occupied("Site"), 1);
  EXPECT_EQ(Work().GetNearestFreeWaypointWithDistance(*Component<Vantor::Game::NavGraph::NavGraphAgent>("S1")).workpoint,
            nullptr);
  Manager().CancelTask(*task);
  EXPECT_EQ(Occupied("Site"), 0);
  // The same lookup for the same worker now finds a point, so cancelling freed the spot for others
  // and not just in the count.
  EXPECT_NE(Work().GetNearestFreeWaypointWithDistance(*Component<Vantor::Game::NavGraph::NavGraphAgent>("S1")).workpoint,
            nullptr);
}

TEST_F(WorkComponentTest, AnObjectWithoutWorkPointsHasNone) {
  // The object has no children at all, so the lookup must return null rather than fail.
  Build(R"(, {"name": "Empty", "components": [
      {"type": "LevelObject", "currentStateName": "A", "states": [{"name": "A"}]},
      {"type": "WorkComponent", "componentStates": [
        {"levelObjectStatesList": ["A"], "stateType": "WorkStartsWithAllWorkers", "workTime": 1}]}]})");
  EXPECT_EQ(Component<WorkComponent>("Empty")->GetWorkpoint(), nullptr);
}

TEST_F(WorkComponentTest, WorkResourcesBonusesMultiplyTheGoodsTheArrivedWorkerCarriesAway) {
  // Uses a walking porter half a unit from the site instead of a statue, because goods need a
  // runner's backpack to go into. One second covers the walk, the 0.2 seconds of work and the wait
  // before completion.
  Build(Site(R"({"levelObjectStatesList": ["Work", "Half"], "stateType": "WorkStartsWithOneWorker", "workTime": 0.2,
                 "resourceValuesForWorkers": [{"resourceValues": [{"resource": "resources/Wood", "count": 3}]}]})") +
        Porter("P", 19.5f));
  // Keeps the bonuses alive: the level is handed plain pointers, so each one has to be removed
  // from it before this vector goes away.
  std::vector<std::unique_ptr<Vantor::Game::Bonuses::LevelObjectBonuses::WorkResourcesBonus>> bonuses;
  for (const float modifier : {2.0f, 1.5f}) {
    auto bonus = std::make_unique<Vantor::Game::Bonuses::LevelObjectBonuses::WorkResourcesBonus>();
    bonus->SetResourceCountModifier(modifier);
    Vantor::Game::Bonuses::LevelObjectBonuses::AffectedLevelObject affected;
    // "Half" has to be in the list, since the trigger has moved the site there by the time the
    // work completes.
    affected.SetTarget(Vantor::Utils::Tags::TagCollection{"site"}, Vantor::Game::LevelObject::LevelObjectStatesList({"Work", "Half"}));
    bonus->SetAffectedLevelObjects({affected});
    world->Level()->AddBonus(bonus.get());
    bonuses.push_back(std::move(bonus));
  }
  Order("One", 1);
  Seconds(1.0f);
  const auto& backpack = Component<Vantor::Game::LevelObject::Components::Runner::RunnerComponent>("P")->Backpack();
  ASSERT_EQ(backpack.size(), 1u);
  // The modifiers multiply with each other and with the authored count: 3 * 2 * 1.5 = 9.
  EXPECT_FLOAT_EQ(backpack[0].Count(), 9.0f);
  EXPECT_FALSE(Worker("P")->IsFree());  // carrying goods home
  for (auto& bonus : bonuses) world->Level()->RemoveBonus(bonus.get());
}

TEST(WorkComponentStateTest, GoodsPerWorkerAreScaledByTheModifierAndWorkersBeyondTheEntriesGetNothing) {
  const Vantor::Game::Resources::Resource wood;
  // The entries go by worker index: worker 0 gets 3 wood and worker 1 gets 1. Index 2 has no
  // entry, so the lookup below returns null for it instead of reusing the last one.
  WorkComponentState state({}, Vantor::Game::LevelObject::Components::Work::WorkStateType::WorkStartsWithOneWorker, 1.0f,
                           {WorkComponentState::ResourcesForWorker({ResourceValue(&wood, 3.0f)}),
                            WorkComponentState::ResourcesForWorker({ResourceValue(&wood, 1.0f)})});
  const auto* own = state.GetResourcesForWorker(0, 1.0f);
  ASSERT_NE(own, nullptr);
  // With a modifier of 1 both calls must return the same pointer, so no scaled copy is made.
  EXPECT_EQ(own, state.GetResourcesForWorker(0, 1.0f));  // the authored list itself
  const auto* scaled = state.GetResourcesForWorker(0, 2.0f * 1.5f);  // two bonuses, 2 and 1.5
  ASSERT_NE(scaled, nullptr);
  EXPECT_FLOAT_EQ((*scaled)[0].Count(), 9.0f);
  EXPECT_EQ(state.GetResourcesForWorker(2, 1.0f), nullptr);
  EXPECT_EQ(state.GetAllResourcesForWorkers().size(), 2u);
}

}  // namespace

namespace {

// Two spots on one place and a third beside them: the worker given the task holds the point it
// was sent to and the one at exactly its distance, and leaves the farther one free.
TEST_F(WorkComponentTest, TheChosenPointAndOneAtExactlyItsDistanceAreHeld) {
  const std::string spot = R"({"name": "Spot", "position": [%X, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}, {"type": "OccupableWorkpoint"}]})";
  // Returns the spot's JSON with the two characters of the placeholder replaced by an offset; it
  // works on a copy, so the pattern can be used again.
  auto at = [&spot](const char* x) {
    std::string text = spot;
    text.replace(text.find("%X"), 2, x);
    return text;
  };
  // The farther spot comes first, so being first in the list cannot explain a hold. From the
  // statue at 2 the spots at 20 are both 18 away and the one at 21 is 19 away.
  Build(R"(, {"id": "site", "name": "Site", "position": [20, 0], "components": [
      {"type": "LevelObject", "tagCollection": ["site"], "currentStateName": "Work", "states": [{"name": "Work"}]},
      {"type": "WorkComponent", "componentStates": [
        {"levelObjectStatesList": ["Work"], "stateType": "WorkStartsWithAllWorkers", "workTime": 5}]}],
     "children": [)" + at("1") + ", " + at("0") + ", " + at("0") + "]}" + Statues(1));
  TaskInQueue* task = Order("One", 1);
  ASSERT_EQ(task->Workers().size(), 1u);
  const int worker = Worker("S0")->InstanceId();
  std::vector<int> held;
  for (auto* point : world->Object("Site")->GetComponentsInChildren<Vantor::Game::LevelObject::Components::Work::OccupableWorkpoint>()) {
    // Gives 0 for a free point, 1 for one held by the assigned worker and 2 for one held by
    // somebody else, in the order of the children.
    held.push_back(point->IsOcupied() ? (point->WorkerId() == worker ? 1 : 2) : 0);
  }
  EXPECT_EQ(held, (std::vector<int>{0, 1, 1}));
  Manager().CancelTask(*task);
  EXPECT_EQ(Occupied("Site"), 0);
}

}  // namespace
