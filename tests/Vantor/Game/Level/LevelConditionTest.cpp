/*
 * Checks how level conditions count trigger events, announce their progress and decide whether a
 * level is won or lost. Tests send level events straight to the event manager or change the gold
 * stock, then compare the conditions' state with what the event logs recorded. The conditions of
 * the configuration asset listen from the moment the level is loaded, alongside those a test
 * creates itself, so logs that care about one condition filter by its target. Later parts cover
 * goals that can be cancelled and completed again, and a trigger that compares the number of
 * tagged level objects.
 */
#include "Vantor/Game/Level/LevelCondition.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/CancelableLevelCondition.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Level/LevelConditionEvent.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/Resources/Resource.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Common::Triggers::BaseTrigger;
using Vantor::Game::Level::CancelableLevelCondition;
using Vantor::Game::Level::Level;
using Vantor::Game::Level::LevelCondition;
using Vantor::Game::Level::LevelConditionEvent;
using Vantor::Game::Level::LevelConditionEventType;
using Vantor::Game::Level::LevelEvent;
using Vantor::Game::Level::LevelEventType;
using leveltest::TestLevelConfig;

// The order of winConditions matters: the tests address unpaused3 as index 0 and paused as index
// 1. The two object count triggers need 5 counts, more than the test causes, so their running
// count can be read without a completion. The empty dialog record is a condition without a
// trigger.
const char* kAssets = R"([
  {"id": "gold", "type": "Resource"},
  {"id": "unpaused3", "type": "LevelTrigger", "eventType": "LevelUnpaused", "neededCount": 3},
  {"id": "paused", "type": "LevelTrigger", "eventType": "LevelPaused"},
  {"id": "paused2", "type": "LevelTrigger", "eventType": "LevelPaused", "neededCount": 2},
  {"id": "gold100", "type": "ResourceValueTrigger", "resource": "gold",
   "resourceCount": {"comparsionType": "MoreOrEqual", "value": 100}},
  {"id": "twoHouses", "type": "LevelObjectsCountTrigger", "eventType": "Enabled", "neededCount": 5, "tagCollection": ["house"],
   "levelObjectCount": {"comparsionType": "MoreOrEqual", "value": 2}},
  {"id": "houseGone", "type": "LevelObjectsCountTrigger", "eventType": "Disabled", "neededCount": 5, "tagCollection": ["house"],
   "levelObjectCount": {"comparsionType": "Less", "value": 2}},
  {"id": "config", "type": "TestLevelConfig",
   "onLevelResources": [{"resource": "gold", "count": 0, "resourceLimit": 1000}],
   "winConditions": [{"trigger": "unpaused3"}, {"trigger": "paused"}],
   "looseConditions": [{"trigger": "gold100"}],
   "dialogs": [{}]}
])";

// The subtype's integer value is the index into the table, so the words must stay in the order of
// the enum.
std::string Describe(const LevelConditionEvent& event) {
  const char* kinds[] = {"?", "update", "complete", "cancel"};
  return kinds[static_cast<int>(event.EventSubtype())];
}

// The extra objects are pasted behind the Level object inside the same array, so the text must be
// empty or begin with a comma.
leveltest::LevelContent LevelConditionContent(const std::string& objects = "") {
  leveltest::LevelContent content;
  content.assets = kAssets;
  content.objects = R"([{"name": "Level", "components": [{"type": "Level", "levelConfig": "config"}]})" + objects + "]";
  return content;
}

// The world is declared before the logs, so it is built first and events raised while the level
// loads are not recorded.
class LevelConditionTest : public ::testing::Test {
 protected:
  // Dispatches the bare event without calling SetPaused on the level, so triggers count it while
  // the level's own pause state is left alone.
  void Send(LevelEventType type) { EventManager::Instance()->DispatchEvent(LevelEvent(type)); }
  TestLevelConfig& Config() { return *world.Asset<TestLevelConfig>("config"); }

  leveltest::LevelTestWorld world{LevelConditionContent()};
  leveltest::EventLog<LevelConditionEvent> conditions{Describe};
  leveltest::EventLog<LevelEvent> levelEvents;
};

TEST_F(LevelConditionTest, AConditionAnnouncesEachCountAndItsCompletion) {
  LevelCondition condition(world.Asset<BaseTrigger>("unpaused3"));
  std::vector<std::string> said;
  // The configuration's first win condition uses the same trigger and counts the same events, so
  // lines are kept only when the target is the local condition. The log's own line stays empty
  // because the result is gathered in said.
  leveltest::EventLog<LevelConditionEvent> own{[&](const LevelConditionEvent& e) {
    if (e.Target() == &condition) said.push_back(Describe(e));
    return std::string();
  }};
  condition.StartListen();
  EXPECT_EQ(condition.NeededCount(), 3);
  Send(LevelEventType::LevelUnpaused);
  Send(LevelEventType::LevelUnpaused);
  EXPECT_EQ(condition.RemainingCount(), 1);
  Send(LevelEventType::LevelUnpaused);
  // The last event gives both an update and a complete; a cancelable condition below gives only
  // the complete.
  EXPECT_EQ(said, (std::vector<std::string>{"update", "update", "update", "complete"}));
  EXPECT_TRUE(condition.IsComplete());
  condition.StopListen();
  // Stopping a plain condition keeps its result, unlike stopping a cancelable one.
  EXPECT_TRUE(condition.IsComplete());
}

TEST_F(LevelConditionTest, OneCompleteWinConditionDoesNotWinTheLevel) {
  // Three unpauses satisfy the first win condition, while the second still waits for a pause.
  for (int i = 0; i < 3; ++i) Send(LevelEventType::LevelUnpaused);
  EXPECT_TRUE(Config().winConditions[0].IsComplete());
  EXPECT_FALSE(world.Level()->Complete());
  EXPECT_EQ(std::count(levelEvents.subtypes.begin(), levelEvents.subtypes.end(), LevelEventType::LevelComplete), 0);
}

TEST_F(LevelConditionTest, TheLevelIsWonWhenTheLastWinConditionCompletes) {
  for (int i = 0; i < 3; ++i) Send(LevelEventType::LevelUnpaused);
  Send(LevelEventType::LevelPaused);
  EXPECT_TRUE(world.Level()->Complete());
  // The pause completes the second condition, and the win has to be announced exactly once.
  EXPECT_EQ(std::count(levelEvents.subtypes.begin(), levelEvents.subtypes.end(), LevelEventType::LevelComplete), 1);
}

TEST_F(LevelConditionTest, ALossIsAnnouncedBeforeTheLevelIsMarkedCompleteEvenAfterAWin) {
  // Starts as true so that the check below also fails when no LevelFailed event arrives.
  bool completeWhenFailed = true;
  leveltest::EventLog<LevelEvent> failed{[&](const LevelEvent& e) {
    if (e.EventSubtype() == LevelEventType::LevelFailed) completeWhenFailed = world.Level()->Complete();
    return std::string();
  }};
  // 150 gold meets the loss condition of at least 100 and stays under the limit of 1000.
  world.Level()->ModifyResourceCount(world.Asset<Vantor::Game::Resources::Resource>("gold"), 150);
  EXPECT_FALSE(completeWhenFailed);
  EXPECT_TRUE(world.Level()->Complete());
  // A loss marks the level complete as well, but without a LevelComplete event.
  EXPECT_EQ(levelEvents.subtypes, (std::vector<LevelEventType>{LevelEventType::LevelFailed}));
}

TEST_F(LevelConditionTest, ALossAfterTheWinStillFails) {
  for (int i = 0; i < 3; ++i) Send(LevelEventType::LevelUnpaused);
  Send(LevelEventType::LevelPaused);
  world.Level()->ModifyResourceCount(world.Asset<Vantor::Game::Resources::Resource>("gold"), 150);
  // LevelComplete is delivered inside the delivery of the pause that completed the level.
  EXPECT_EQ(levelEvents.subtypes, (std::vector<LevelEventType>{LevelEventType::LevelUnpaused, LevelEventType::LevelUnpaused,
                                                                LevelEventType::LevelUnpaused, LevelEventType::LevelComplete,
                                                                LevelEventType::LevelPaused, LevelEventType::LevelFailed}));
}

TEST_F(LevelConditionTest, AConditionWithoutTriggerNeverListensAndItsCountsAreZero) {
  LevelCondition& dialog = Config().dialogs[0];
  EXPECT_FALSE(dialog.Listening());
  EXPECT_EQ(dialog.NeededCount(), 0);
  EXPECT_EQ(dialog.CurrentCount(), 0);
  EXPECT_EQ(dialog.RemainingCount(), 0);
  // Zero counts out of zero needed must not be taken as done when there is no trigger.
  dialog.CheckComplete();
  EXPECT_FALSE(dialog.IsComplete());
}

TEST_F(LevelConditionTest, StartingAListeningConditionAgainDoesNothing) {
  LevelCondition& unpaused = Config().winConditions[0];
  Send(LevelEventType::LevelUnpaused);
  // The condition has been listening since the level was loaded. Had the second start set up a new
  // handler, the count of 1 would be back at 0.
  unpaused.StartListen();
  EXPECT_EQ(unpaused.CurrentCount(), 1);
}

TEST_F(LevelConditionTest, ConditionsStopWithTheLevelAndStartFreshInTheNextPlay) {
  for (int i = 0; i < 3; ++i) Send(LevelEventType::LevelUnpaused);
  Send(LevelEventType::LevelPaused);
  ASSERT_TRUE(Config().winConditions[1].IsComplete());
  // The scene goes and is loaded again: the same configuration asset serves the new play.
  ASSERT_TRUE(world.world.LoadSceneNow("Test"));
  // Conditions live in the asset, which outlasts the scene, so results of the first play would
  // show here if they were not reset.
  EXPECT_FALSE(Config().winConditions[0].IsComplete());
  EXPECT_FALSE(Config().winConditions[1].IsComplete());
  EXPECT_EQ(Config().winConditions[0].CurrentCount(), 0);
  EXPECT_FALSE(world.Level()->Complete());
  // One pause completes the second condition again, which shows that it listens in the new play;
  // the first is still at 0, so the level is not won.
  Send(LevelEventType::LevelPaused);
  EXPECT_TRUE(Config().winConditions[1].IsComplete());
  EXPECT_FALSE(world.Level()->Complete());
}

// ---- cancellable conditions

class CancelableConditionTest : public LevelConditionTest {
 protected:
  const BaseTrigger* Trigger(const std::string& id) { return world.Asset<BaseTrigger>(id); }
  // What the goal said, leaving out the configuration's own conditions.
  std::vector<std::string> said;
  // Looks at goal when an event arrives, not when the log is created, so a test can set the
  // pointer after building its condition.
  leveltest::EventLog<LevelConditionEvent> goalLog{[this](const LevelConditionEvent& e) {
    if (e.Target() == goal) said.push_back(Describe(e));
    return std::string();
  }};
  const LevelCondition* goal = nullptr;
};

TEST_F(CancelableConditionTest, AGoalCyclesBetweenCompleteAndCancelled) {
  CancelableLevelCondition goal(Trigger("unpaused3"), Trigger("paused2"));
  // The local variable hides the member of the same name. The member has to be set before
  // StartListen, or the log would not recognise the goal's events.
  this->goal = &goal;
  goal.StartListen();
  for (int i = 0; i < 3; ++i) Send(LevelEventType::LevelUnpaused);
  EXPECT_TRUE(goal.IsComplete());
  // The own handler is stopped now; only the cancel trigger counts.
  Send(LevelEventType::LevelUnpaused);
  // The fourth unpause is not counted, so the count stays at the 3 that completed the goal.
  EXPECT_EQ(goal.CurrentCount(), 3);
  Send(LevelEventType::LevelPaused);
  Send(LevelEventType::LevelPaused);
  EXPECT_FALSE(goal.IsComplete());
  EXPECT_EQ(goal.CurrentCount(), 0);
  // The third unpause yields only "complete". The first of the two pauses shows up as an update,
  // since progress towards the cancel is announced too, and the second cancels.
  EXPECT_EQ(said, (std::vector<std::string>{"update", "update", "complete", "update", "cancel"}));
  // Counting again from zero; the cancel handler waits until the next completion.
  Send(LevelEventType::LevelPaused);
  for (int i = 0; i < 3; ++i) Send(LevelEventType::LevelUnpaused);
  EXPECT_TRUE(goal.IsComplete());
  // The pause sent before the new completion was not counted, so the cancel handler begins at 0 of
  // 2.
  EXPECT_EQ(goal.CancelTriggerHandler()->CurrentCount(), 0);
  goal.StopListen();
  // Stopping a cancelable goal clears its completion and drops the cancel handler, so the pointer
  // must not be used after this.
  EXPECT_FALSE(goal.IsComplete());
  EXPECT_EQ(goal.CancelTriggerHandler(), nullptr);
}

TEST_F(CancelableConditionTest, ACancelThatHoldsAtOnceCyclesWithoutLosingItsPlace) {
  // The goal completes when gold reaches 100; it is cancelled by two pauses. A restart of the own
  // handler completes it at once (the gold is still there): complete comes after the cancel.
  CancelableLevelCondition goal(Trigger("gold100"), Trigger("paused2"));
  this->goal = &goal;
  goal.StartListen();
  // Exactly 100 is enough because the comparison is MoreOrEqual.
  world.Level()->ModifyResourceCount(world.Asset<Vantor::Game::Resources::Resource>("gold"), 100);
  ASSERT_TRUE(goal.IsComplete());
  // Removes what the first completion announced, so the list below starts with the pauses.
  said.clear();
  Send(LevelEventType::LevelPaused);
  Send(LevelEventType::LevelPaused);
  // The first pause is the update, the second the cancel. The complete follows in the same
  // delivery because the gold was never taken away.
  EXPECT_EQ(said, (std::vector<std::string>{"update", "cancel", "complete"}));
  EXPECT_TRUE(goal.IsComplete());
  // The cancel handler runs again, from zero.
  Send(LevelEventType::LevelPaused);
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(said.back(), "complete");
  // Four pauses at two per round make two cancels, each followed by a completion.
  EXPECT_EQ(std::count(said.begin(), said.end(), "cancel"), 2);
  goal.StopListen();
}

// ---- counting level objects

const char* kHouses = R"(,
  {"name": "H1", "components": [{"type": "LevelObject", "tagCollection": ["house"], "currentStateName": "S", "states": [{"name": "S"}]}]},
  {"name": "H2", "components": [{"type": "LevelObject", "tagCollection": ["house", "red"], "currentStateName": "S", "states": [{"name": "S"}]}]},
  {"name": "Tree", "components": [{"type": "LevelObject", "tagCollection": ["tree"], "currentStateName": "S", "states": [{"name": "S"}]}]}
)";

// One trigger with the counts expected at the two points where the test looks.
struct CountCase {
  const char* trigger;
  int expectedAfterStart;   // counted once all three objects announced themselves
  int expectedAfterRemoval;  // after one house is disabled
};

class LevelObjectsCountTriggerTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(LevelObjectsCountTriggerTest, CountsOnTheConfiguredSubtypeWhenTheNumberPasses) {
  const CountCase& c = GetParam();
  // Builds its own world because it needs the extra objects, which the shared fixture does not
  // load.
  leveltest::LevelTestWorld world{LevelConditionContent(kHouses)};
  LevelCondition condition(world.Asset<BaseTrigger>(c.trigger));
  // Listening has to begin before the first frame, in which the objects announce themselves; until
  // then the count is 0.
  condition.StartListen();
  EXPECT_EQ(condition.CurrentCount(), 0);
  world.Frames(1);
  EXPECT_EQ(condition.CurrentCount(), c.expectedAfterStart);
  // Leaves one house. That is a Disabled event with fewer than 2 houses, so houseGone goes from 0
  // to 1, while twoHouses counts only Enabled and stays at 2.
  world.Object("H1")->SetActive(false);
  EXPECT_EQ(condition.CurrentCount(), c.expectedAfterRemoval);
  condition.StopListen();
}

// "twoHouses" counts the Enabled that brings the houses to 2 and the tree after it, not the first
// house; "houseGone" counts only removals that leave fewer than 2.
INSTANTIATE_TEST_SUITE_P(Cases, LevelObjectsCountTriggerTest,
                         ::testing::Values(CountCase{"twoHouses", 2, 2}, CountCase{"houseGone", 0, 1}));

}  // namespace
