/*
 * Runs bonuses through a small built level: paying costs, registering with the level, announcing
 * start and end, timing out, and changing the figures of what they target. The fixture builds the
 * level, starts its clock and then attaches an event log; the tests drive it with Activate,
 * Deactivate and simulated seconds. A parameterised fixture on top reads one figure before, during
 * and after a bonus, so a single test body serves seven kinds of consumer. The time scale outlives
 * a single test, so teardown puts it back.
 */
#include "Vantor/Game/Bonuses/Bonus.h"

#include <gtest/gtest.h>


#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/BonusTrigger.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/SpeedBonus.h"
#include "Vantor/Game/LevelObject/Components/Producer/ResourceValueProducer/ResourceValueProducerComponent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "engine/Time.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::Bonuses::Bonus;
using Vantor::Game::Bonuses::BonusEvent;
using Vantor::Game::Bonuses::BonusEventType;
using Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer::ResourceValueProducerComponent;
using Vantor::Game::LevelObject::Components::Runner::RunnerComponent;
using Vantor::Game::LevelObject::Components::Work::WorkComponent;

// Bonuses of every kind, as a level authors them, with the shipped worker template as their target.
const char* kBonusTestAssets = R"([
  {"id": "bonuses/Gold10", "type": "LevelTimeSpeedBonus", "duration": 10, "speedModifier": 0.5,
   "costs": [{"resource": "resources/Wood", "resourceCount": 5}, {"resource": "resources/Porter", "resourceCount": 1}]},
  {"id": "bonuses/Dear", "type": "LevelTimeSpeedBonus", "duration": 10, "speedModifier": 0.5,
   "costs": [{"resource": "resources/Wood", "resourceCount": 50}]},
  {"id": "bonuses/Forever", "type": "LevelTimeSpeedBonus", "bonusType": "Endless", "speedModifier": 0.5},
  {"id": "bonuses/Rewind", "type": "LevelTimeBonus", "bonusTime": 30},
  {"id": "bonuses/WorkerSpeed", "type": "WorkerSpeedBonus", "duration": 5, "speedModifier": 2,
   "affectedLevelObjects": [{"targetGameObject": "units/Worker", "levelObjectStatesList": ["Free", "ToTask", "Working", "Home"]}]},
  {"id": "bonuses/RunnerSpeed", "type": "RunnerSpeedBonus", "duration": 5, "speedModifier": 3,
   "affectedLevelObjects": [{"targetGameObject": "units/Worker", "levelObjectStatesList": ["Free", "ToTask", "Working", "Home"]}]},
  {"id": "bonuses/WorkSpeed", "type": "WorkSpeedBonus", "duration": 5, "speedModifier": 1.5,
   "affectedLevelObjects": [{"targetGameObject": "sites/Shrine", "levelObjectStatesList": ["Site"]}]},
  {"id": "bonuses/FieldSpeed", "type": "ResourceValueProducerSpeedBonus", "duration": 5, "speedModifier": 4,
   "affectedLevelObjects": [{"targetGameObject": "test/Field", "levelObjectStatesList": ["Grow"]}]},
  {"id": "bonuses/Cheap", "type": "TaskCostReduceBonus", "duration": 5, "costModifier": 0.5, "affectedTasks": ["tasks/BuildMill"]},
  {"id": "bonuses/Freeze", "type": "LevelResourceFreezeBonus", "duration": 5, "freezeBonusType": "FreezeAll",
   "affectedResources": ["resources/Stone"]},
  {"id": "bonuses/Slow", "type": "LevelTimeSpeedBonus", "duration": 5, "speedModifier": 0.5},
  {"id": "triggers/GoldEnds", "type": "BonusTrigger", "eventType": "Deactivated", "possibleBonuses": ["bonuses/Gold10"]},
  {"id": "triggers/AnyStarts", "type": "BonusTrigger", "eventType": "Activated"}
])";

// The state name Grow has to match the one listed by bonuses/FieldSpeed, which targets this
// template.
const char* kBonusTestTemplates = R"([
  {"id": "test/Field", "object": {"name": "Field", "components": [
    {"type": "LevelObject", "tagCollection": ["field"], "currentStateName": "Grow", "states": [{"name": "Grow"}]},
    {"type": "ResourceValueProducerComponent", "componentStates": [
      {"levelObjectStatesList": ["Grow"], "stateType": "ContinuousProducingWithoutWaitGathering", "time": 10,
       "resourceValues": [{"resource": "resources/Wood", "count": 1}]}]}]}}
])";

// Gives lines such as "on Gold10"; a subtype other than Activated reads as "off".
std::string BonusTestDescribe(const BonusEvent& event) {
  return std::string(event.EventSubtype() == BonusEventType::Activated ? "on " : "off ") + event.Target()->Name();
}

class BonusTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  BonusTest() {
    Build(R"(, {"name": "Shrine", "template": "sites/Shrine", "position": [20, 0]},
             {"name": "Field", "template": "test/Field", "position": [10, 0]})" +
              Porter("Porter", 1),
          kBonusTestAssets, kBonusTestTemplates);
    // The level clock stands still until the level is started, and the rewind test and the clock
    // figure both measure it.
    world->Level()->SetStarted(true);
    // Created after the level is built and started, so the expected lists begin with the first
    // event a test causes.
    log = std::make_unique<leveltest::EventLog<BonusEvent>>(BonusTestDescribe);
  }
  // The time scale is static and a paused level sets it to 0, so a test that left it changed would
  // affect the next one.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }
  Bonus* B(const std::string& name) const { return world->Asset<Bonus>("bonuses/" + name); }
  // Searches the level's active bonuses for the asset by pointer. This is separate from
  // TimerRunning: an endless bonus is registered without a timer.
  bool Registered(const std::string& name) const {
    const auto active = world->Level()->GetBonuses<Bonus>();
    return std::find(active.begin(), active.end(), B(name)) != active.end();
  }

  std::unique_ptr<leveltest::EventLog<BonusEvent>> log;
  leveltest::EventLog<BonusEvent>& events() { return *log; }
};

TEST_F(BonusTest, ActivationPaysGoodsNotWorkersRegistersAnnouncesAndEndsAfterItsDuration) {
  B("Gold10")->Activate();
  // The stock starts at 20 wood, so the cost of 5 leaves 15.
  EXPECT_FLOAT_EQ(Count("Wood"), 15);
  EXPECT_FLOAT_EQ(Count("Porter"), 1);  // worker costs are only checked
  EXPECT_TRUE(Registered("Gold10"));
  EXPECT_TRUE(B("Gold10")->TimerRunning());
  EXPECT_EQ(events().lines, (std::vector<std::string>{"on Gold10"}));
  // 9.9 s is just inside the duration of 10 s; the further 0.2 s makes 10.1 and passes it.
  Seconds(9.9f);
  EXPECT_TRUE(Registered("Gold10"));
  Seconds(0.2f);
  EXPECT_FALSE(Registered("Gold10"));
  EXPECT_FALSE(B("Gold10")->TimerRunning());
  EXPECT_EQ(events().lines, (std::vector<std::string>{"on Gold10", "off Gold10"}));
}

TEST_F(BonusTest, APausedLevelHoldsTheTimer) {
  B("Gold10")->Activate();
  Seconds(5);
  world->Level()->SetPaused(true);
  // These 30 seconds must not count: 5 + 4.9 gives 9.9 of the 10 s, and the last 0.2 s ends the
  // bonus.
  Seconds(30);
  EXPECT_TRUE(Registered("Gold10"));
  world->Level()->SetPaused(false);
  Seconds(4.9f);
  EXPECT_TRUE(Registered("Gold10"));
  Seconds(0.2f);
  EXPECT_FALSE(Registered("Gold10"));
}

TEST_F(BonusTest, ShortCostsDoNothingAndRaiseNothing) {
  // The price is 50 wood against a stock of 20, so Activate has to leave stock, registration and
  // log as they were.
  EXPECT_FALSE(B("Dear")->CostsAvailable());
  B("Dear")->Activate();
  EXPECT_FLOAT_EQ(Count("Wood"), 20);
  EXPECT_FALSE(Registered("Dear"));
  EXPECT_TRUE(events().lines.empty());
  EXPECT_TRUE(B("Forever")->CostsAvailable());  // no costs
}

TEST_F(BonusTest, AnEndlessBonusStaysUntilDeactivatedAndATimeBonusRewindsWithoutBeingKept) {
  B("Forever")->Activate();
  EXPECT_FALSE(B("Forever")->TimerRunning());
  Seconds(60);
  EXPECT_TRUE(Registered("Forever"));
  B("Forever")->Deactivate();
  EXPECT_FALSE(Registered("Forever"));
  // Forever halves the clock, so after 60 s it stands near 30 and the rewind of 30 lands close to
  // 0. The max in the check mirrors the clamp at zero.
  const float before = world->Level()->CurrentLevelTime();
  B("Rewind")->Activate();
  EXPECT_NEAR(world->Level()->CurrentLevelTime(), std::max(0.0f, before - 30.0f), 1e-3);
  EXPECT_FALSE(Registered("Rewind"));
  // Rewind takes effect at once and is not held by the level, hence an "on" line without an "off".
  EXPECT_EQ(events().lines, (std::vector<std::string>{"on Forever", "off Forever", "on Rewind"}));
}

TEST_F(BonusTest, DeactivatingAnUnregisteredBonusStillAnnouncesIt) {
  B("Slow")->Deactivate();
  EXPECT_EQ(events().lines, (std::vector<std::string>{"off Slow"}));
}

// Documented behaviour: the first timer of a bonus activated twice still ends it, and that stops the
// second timer too.
TEST_F(BonusTest, TheFirstTimerOfABonusActivatedTwiceEndsIt) {
  B("Gold10")->Activate();
  Seconds(4);
  B("Gold10")->Activate();
  // 4 + 6.2 = 10.2 s is past the end of the first timer at 10 but before that of the second at 14.
  Seconds(6.2f);
  EXPECT_FALSE(Registered("Gold10"));
  EXPECT_FALSE(B("Gold10")->TimerRunning());
  // Runs on to 20.2 s, beyond 14, to show that the second timer adds no further "off" line.
  Seconds(10);
  EXPECT_EQ(events().lines, (std::vector<std::string>{"on Gold10", "on Gold10", "off Gold10"}));
}

TEST_F(BonusTest, TheEndOfTheLevelStopsAndForgetsItsTimers) {
  B("Gold10")->Activate();
  // Makes sure a timer was there to stop; otherwise the last check would hold without proving
  // anything.
  ASSERT_TRUE(B("Gold10")->TimerRunning());
  world->world.Destroy(&world->Level()->GetSceneObject());
  // Destruction is carried out with the frame, so one has to pass before the timer is checked.
  world->Frames(1);
  EXPECT_FALSE(B("Gold10")->TimerRunning());
}

TEST_F(BonusTest, TriggersCountTheListedBonusOrAny) {
  auto ends = world->Asset<Vantor::Game::Bonuses::BonusTrigger>("triggers/GoldEnds")->GetHandler();
  auto starts = world->Asset<Vantor::Game::Bonuses::BonusTrigger>("triggers/AnyStarts")->GetHandler();
  // Both handlers are started before a bonus changes, so that they are counting when the events
  // below arrive.
  ends->Start();
  starts->Start();
  B("Slow")->Activate();
  // AnyStarts lists no possible bonuses, so the start of Slow is enough for it.
  EXPECT_TRUE(starts->IsComplete());
  B("Slow")->Deactivate();
  // GoldEnds lists Gold10, so the end of another bonus does not count.
  EXPECT_FALSE(ends->IsComplete());
  B("Gold10")->Activate();
  B("Gold10")->Deactivate();
  EXPECT_TRUE(ends->IsComplete());
}

// Each consumer's figure before, while its bonus runs, and after it ran out.
class BonusConsumerTest : public BonusTest, public ::testing::WithParamInterface<int> {
 public:
  // Reads the number a consumer works with, chosen by name. Most branches just read, but "freeze"
  // adds a stone and the clock reading lets a second pass, so measuring changes the level. A name
  // that matches no branch is measured as the clock.
  float Figure(const std::string& what) {
    if (what == "worker") return Worker("Porter")->ResultSpeedBonus();
    if (what == "runner") return Component<RunnerComponent>("Porter")->ResultSpeedBonus();
    if (what == "work") return Component<WorkComponent>("Shrine")->ResultSpeedBonus();
    if (what == "producer") return Component<ResourceValueProducerComponent>("Field")->SpeedModifier();
    if (what == "cost") return static_cast<float>(TaskNamed("BuildMill")->GetCurrentCosts(nullptr).front().ResourceCount());
    if (what == "freeze") {
      // The figure is the part of the change that got through: 1 normally, 0 while the resource is
      // frozen.
      const float before = Count("Stone");
      world->Level()->ModifyResourceCount(ResourceNamed("Stone"), 1.0f);
      return Count("Stone") - before;
    }
    const float before = world->Level()->CurrentLevelTime();
    Seconds(1);
    return world->Level()->CurrentLevelTime() - before;
  }
};

TEST_P(BonusConsumerTest, TheFigureChangesWhileTheBonusRuns) {
  struct Row {
    const char* bonus;
    const char* figure;
    float normal;
    float boosted;
  };
  // For Cheap, 5 x 0.5 is 2.5 and the expected whole cost is 2. The other boosted values are the
  // bonus's own modifier, or 0 for the freeze.
  const Row rows[] = {{"WorkerSpeed", "worker", 1, 2},  {"RunnerSpeed", "runner", 1, 3}, {"WorkSpeed", "work", 1, 1.5f},
                      {"FieldSpeed", "producer", 1, 4}, {"Cheap", "cost", 5, 2},         {"Freeze", "freeze", 1, 0},
                      {"Slow", "clock", 1, 0.5f}};
  const Row& row = rows[GetParam()];
  EXPECT_NEAR(Figure(row.figure), row.normal, 1e-2) << row.bonus;
  B(row.bonus)->Activate();
  EXPECT_NEAR(Figure(row.figure), row.boosted, 1e-2) << row.bonus;
  // The bonuses in the table last 5 s, so 5.1 s ends them; for the clock row the reading above has
  // already used up one second.
  Seconds(5.1f);
  EXPECT_NEAR(Figure(row.figure), row.normal, 1e-2) << row.bonus;
}

// Range leaves out its upper bound: indexes 0 to 6 address the seven rows, so a new row also needs
// a higher bound here.
INSTANTIATE_TEST_SUITE_P(EveryConsumer, BonusConsumerTest, ::testing::Range(0, 7));

}  // namespace
