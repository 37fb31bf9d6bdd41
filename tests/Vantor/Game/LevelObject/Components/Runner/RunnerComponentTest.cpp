/*
 * Exercises RunnerComponent, which turns an object's current state into movement along the
 * navigation graph. The tests build a road with camps, an obstacle, a walker, a porter and a work
 * site, switch a state or add a task, let time pass, and then check positions, recorded events and
 * the backpack. Events for a new state may come only at the end of the frame, so a frame has to
 * run between changing a state and looking for them. Further tests cover speed bonuses, missing
 * speeds, a world without a level and validation.
 */
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"

#include <gtest/gtest.h>

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/RunnerSpeedBonus.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerBackpackEvent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentEvent.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "engine/Log.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Game::LevelObject::Components::Runner::RunnerBackpackEvent;
using Vantor::Game::LevelObject::Components::Runner::RunnerComponent;
using Vantor::Game::LevelObject::Components::Runner::RunnerComponentEvent;
using Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType;
using Vantor::Game::LevelObject::Components::Worker::WorkerComponentEvent;
using Vantor::Game::LevelObject::Components::Worker::WorkerComponentEventType;
using Vantor::Game::NavGraph::NavGraphAgent;
using Vantor::Game::Resources::ResourceValue;

// One Porter is the whole cost, so the single porter of BuildLevel is enough to carry out the
// task.
const char* kRunnerComponentAssets = R"([
  {"id": "tasks/One", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}]}
])";

// A walker standing in "Stand", heading for the first reachable "Camp" in "Go" and unloading there
// in "Unload". A camp is a tagged place; the one at 2 lies behind an obstacle.
const char* kRunnerComponentTemplates = R"([
  {"id": "test/Walker", "object": {"name": "Walker", "components": [
    {"type": "NavGraphAgent", "speed": 3},
    {"type": "LevelObject", "tagCollection": ["walker"], "currentStateName": "Stand",
     "states": [{"name": "Stand"}, {"name": "Go"}, {"name": "Unload"}, {"name": "Off"}]},
    {"type": "RunnerComponent", "speedParameters": [{"speed": 5}], "componentStates": [
      {"levelObjectStatesList": ["Stand"], "stateType": "Idle"},
      {"levelObjectStatesList": ["Go"], "stateType": "TaggedWaypoint", "targetWaypointTag": "Camp"},
      {"levelObjectStatesList": ["Unload"], "stateType": "TaggedWaypoint", "targetWaypointTag": "Camp",
       "clearBackpackOnArrival": true}]}
  ]}},
  {"id": "test/Slow", "object": {"name": "Slow", "components": [
    {"type": "NavGraphAgent", "speed": 3},
    {"type": "LevelObject", "currentStateName": "Stand", "states": [{"name": "Stand"}]},
    {"type": "RunnerComponent", "componentStates": [{"levelObjectStatesList": ["Stand"], "stateType": "Idle"}]}
  ]}},
  {"id": "test/Site", "object": {"name": "Site", "components": [
    {"type": "LevelObject", "currentStateName": "Site", "states": [{"name": "Site"}]},
    {"type": "WorkComponent", "componentStates": [
      {"levelObjectStatesList": ["Site"], "stateType": "WorkStartsWithAllWorkers", "workTime": 100}]}
  ], "children": [{"name": "Spot", "components": [{"type": "NavGraphPoint", "radius": 0.2}]}]}}
])";

std::string RunnerComponentCamp(float x) {
  return R"(, {"name": "Camp", "tag": "Camp", "position": [)" + std::to_string(x) +
         R"(, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}]})";
}

class RunnerComponentTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  void BuildLevel() {
    // The order of the camps matters. From the walker at 10, the camp at 2 comes first but lies
    // behind the rock at 4, 25 is the first that can be reached, and 16 is nearer but listed
    // later. Ending at 25 therefore tells "first reachable" from both "first" and "nearest".
    Build(RunnerComponentCamp(2) + RunnerComponentCamp(25) + RunnerComponentCamp(16) +
              R"(, {"name": "Rock", "position": [4, 0], "components": [{"type": "NavGraphPoint", "radius": 0.3, "obstacle": true}]},
                 {"name": "Walker", "template": "test/Walker", "position": [10, 0]},
                 {"name": "Site", "template": "test/Site", "position": [20, 0]})" +
              Porter("Porter", 12),
          kRunnerComponentAssets, kRunnerComponentTemplates);
    world->Frames(1);  // the first states' end-of-frame steps
  }
  RunnerComponent& Runner(const std::string& name = "Walker") const { return *Component<RunnerComponent>(name); }
  float X(const std::string& name) const { return world->Object(name)->GetTransform().Position().x; }
};

// "<object> <subtype>", for the walker's events only.
std::string RunnerComponentDescribe(const RunnerComponentEvent& event) {
  // The subtype is printed as its enum number, so reordering RunnerComponentEventType changes the
  // expected lines: 1 is StartRunning, 4 CompleteRunning and 5 Idle.
  return event.Target()->GetSceneObject().Name() + " " + std::to_string(static_cast<int>(event.EventSubtype()));
}

TEST_F(RunnerComponentTest, ATaggedWaypointStateWalksToTheFirstReachablePlaceNotTheNearest) {
  BuildLevel();
  // Opened after BuildLevel has run its frame, so events from the objects' first states are not in
  // it.
  leveltest::EventLog<RunnerComponentEvent> runners(RunnerComponentDescribe);
  Object("Walker")->SetCurrentStateName("Go");
  world->Frames(1);
  EXPECT_EQ(runners.lines, std::vector<std::string>{"Walker 1"});  // StartRunning
  Seconds(4.0f);  // 15 units at speed 5
  // The walk ends at the edge of the camp's point, 25 less its radius of 0.2. The speed is the
  // runner's 5 and not the agent's own 3, with which 4 s would cover only 12 units.
  EXPECT_NEAR(X("Walker"), 24.8f, 0.05f);
  EXPECT_EQ(runners.lines, (std::vector<std::string>{"Walker 1", "Walker 4"}));  // CompleteRunning
}

TEST_F(RunnerComponentTest, ArrivingInAnUnloadingStateMovesTheBackpackIntoTheLevel) {
  BuildLevel();
  const std::vector<ResourceValue> goods{ResourceValue(ResourceNamed("Wood"), 6.0f), ResourceValue(ResourceNamed("Stone"), 2.0f)};
  Runner().AddToBackpack(&goods);
  std::vector<std::string> delivered;
  // The amounts are collected as a side effect and the returned line is left empty. `delivered` is
  // declared before the log because the callback refers to it for as long as the log lives.
  leveltest::EventLog<RunnerBackpackEvent> backpacks([&delivered](const RunnerBackpackEvent& event) {
    for (const auto* value : event.Resources()) delivered.push_back(std::to_string(static_cast<int>(value->Count())));
    return std::string();
  });
  Object("Walker")->SetCurrentStateName("Unload");
  Seconds(4.0f);
  EXPECT_EQ(delivered, (std::vector<std::string>{"6", "2"}));
  // The stock grows by what was carried: wood from 20 to 26, stone from 10 to 12.
  EXPECT_EQ(Count("Wood"), 26.0f);
  EXPECT_EQ(Count("Stone"), 12.0f);
  EXPECT_TRUE(Runner().BackpackIsEmpty());
}

TEST_F(RunnerComponentTest, AnIdleStateRaisesIdleAtTheEndOfTheFrameAndNeverCompletes) {
  BuildLevel();
  Object("Walker")->SetCurrentStateName("Go");
  world->Frames(1);
  leveltest::EventLog<RunnerComponentEvent> runners(RunnerComponentDescribe);
  Object("Walker")->SetCurrentStateName("Stand");
  // Changing the state raises nothing by itself; Idle follows in the next frame.
  EXPECT_TRUE(runners.subtypes.empty());
  world->Frames(1);
  Seconds(1.0f);
  EXPECT_EQ(runners.lines, std::vector<std::string>{"Walker 5"});  // Idle, and never CompleteRunning
  EXPECT_FALSE(Component<NavGraphAgent>("Walker")->NextPoint());  // stopped where it was
}

TEST_F(RunnerComponentTest, ATaskStateWalksToTheWorkPointAndTheWorkerThenStartsItsTask) {
  BuildLevel();
  leveltest::EventLog<RunnerComponentEvent> runners(RunnerComponentDescribe);
  leveltest::EventLog<WorkerComponentEvent> workers;
  ASSERT_NE(Manager().AddTask(Object("Site"), TaskNamed("One")), nullptr);
  // From 12 to the site at 20 the porter needs 2 s. The spot has no position of its own and so
  // lies at the site's 20, and the porter stops at its edge, 19.8.
  Seconds(2.5f);  // 8 units at speed 4
  EXPECT_NEAR(X("Porter"), 19.8f, 0.05f);
  // The order shows the handover: the task is received when it is assigned and started only once
  // the runner has arrived.
  EXPECT_EQ(workers.subtypes, (std::vector<WorkerComponentEventType>{WorkerComponentEventType::TaskRecieved,
                                                                    WorkerComponentEventType::TaskStarted}));
  // The site's work time of 100 keeps the porter at work well past this check.
  EXPECT_EQ(Object("Porter")->CurrentStateName(), "Working");
}

TEST_F(RunnerComponentTest, RunnerSpeedBonusesOfTwoAndAHalfLeaveTheAgentAtOne) {
  BuildLevel();
  std::vector<std::unique_ptr<Vantor::Game::Bonuses::LevelObjectBonuses::Speed::RunnerSpeedBonus>> bonuses;
  for (const float modifier : {2.0f, 0.5f}) {
    auto bonus = std::make_unique<Vantor::Game::Bonuses::LevelObjectBonuses::Speed::RunnerSpeedBonus>();
    bonus->SetSpeedModifier(modifier);
    Vantor::Game::Bonuses::LevelObjectBonuses::AffectedLevelObject affected;
    affected.SetTarget(Vantor::Utils::Tags::TagCollection{"walker"}, Vantor::Game::LevelObject::LevelObjectStatesList({"Stand"}));
    bonus->SetAffectedLevelObjects({affected});
    world->Level()->AddBonus(bonus.get());
    EventManager::Instance()->DispatchEvent(
        Vantor::Game::Bonuses::BonusEvent(Vantor::Game::Bonuses::BonusEventType::Activated, bonus.get()));
    // Without this check the test could pass with bonuses that do nothing, since 2 * 0.5 gives the
    // same 1 as no bonus at all. The frame lets the new modifier reach the agent.
    if (modifier == 2.0f) {
      world->Frames(1);
      EXPECT_FLOAT_EQ(Component<NavGraphAgent>("Walker")->SpeedBonus, 2.0f);
    }
    bonuses.push_back(std::move(bonus));
  }
  world->Frames(1);
  EXPECT_FLOAT_EQ(Component<NavGraphAgent>("Walker")->SpeedBonus, 1.0f);
  for (auto& bonus : bonuses) world->Level()->RemoveBonus(bonus.get());
}

TEST_F(RunnerComponentTest, ARunnerWithoutSpeedsKeepsTheAgentsSpeedAndWarns) {
  // Read before Build, since the warning comes while the level is being set up. "test/Slow" has no
  // "speedParameters", so its agent keeps the 3 from its own description.
  const int warnings = engine::Log::WarningCount();
  Build(R"(, {"name": "Slow", "template": "test/Slow", "position": [3, 0]})", kRunnerComponentAssets, kRunnerComponentTemplates);
  EXPECT_GT(engine::Log::WarningCount(), warnings);
  EXPECT_FLOAT_EQ(Component<NavGraphAgent>("Slow")->Speed(), 3.0f);
}

TEST_F(RunnerComponentTest, UnloadingWithoutALevelIsSkippedWithAWarningAndKeepsTheGoods) {
  // Built apart from the fixture's world, because this one must hold a graph, a camp and a walker
  // but no level to receive goods. Nothing blocks the camp here, so the walker does arrive and
  // tries to unload.
  leveltest::LevelTestWorld bare(taskstest::TaskContent(R"([
      {"name": "NavGraph", "components": [{"type": "NavGraph", "vertices": [[0, 0], [30, 0]],
                                            "edges": [{"vertex1": 0, "vertex2": 1}]}]},
      {"name": "Camp", "tag": "Camp", "position": [2, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}]},
      {"name": "Walker", "template": "test/Walker", "position": [4, 0]}])",
                                                        kRunnerComponentAssets, kRunnerComponentTemplates));
  bare.Frames(2);
  auto* runner = bare.Object("Walker")->GetComponent<RunnerComponent>();
  const Vantor::Game::Resources::Resource wood;
  const std::vector<ResourceValue> goods{ResourceValue(&wood, 6.0f)};
  runner->AddToBackpack(&goods);
  // Taken after setup and loading, so that only a warning from the attempt to unload counts.
  const int warnings = engine::Log::WarningCount();
  bare.LevelObjectNamed("Walker")->SetCurrentStateName("Unload");
  // The camp is 2 units away, at most 0.4 s at speed 5, and the frames have to cover that walk.
  bare.Frames(60);
  EXPECT_GT(engine::Log::WarningCount(), warnings);
  EXPECT_NE(engine::Log::LastWarning().find("there is no level"), std::string::npos);
  EXPECT_EQ(runner->Backpack().size(), 1u);
}

TEST_F(RunnerComponentTest, ARandomStateIsReportedByValidation) {
  leveltest::LevelContent content = taskstest::TaskContent(R"([{"name": "R", "components": [
      {"type": "NavGraphAgent"}, {"type": "LevelObject", "currentStateName": "A", "states": [{"name": "A"}]},
      {"type": "RunnerComponent", "speedParameters": [{"speed": 1}],
       "componentStates": [{"levelObjectStatesList": ["A"], "stateType": "Random"}]}]}])");
  leveltest::LevelTestWorld broken(content, false);
  bool flagged = false;
  // One matching message is enough, and validation may report other things about this minimal
  // content as well, so every line is searched.
  for (const std::string& line : broken.Validate()) flagged |= line.find("\"Random\" is not supported") != std::string::npos;
  EXPECT_TRUE(flagged);
}

}  // namespace
