/*
 * Checks what happens to running bonuses when the object that activated them leaves the
 * component's states. Each row builds a new level around one shrine, lights it, lets the short
 * bonus expire and then moves the shrine to a state the component does not list. The trigger asset
 * reacts to the component's own event and moves the shrine on, which shows how many bonuses were
 * running at that moment.
 */
#include "Vantor/Game/LevelObject/Components/BonusActivator/BonusActivatorComponent.h"

#include <gtest/gtest.h>

#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/LevelObject/Components/BonusActivator/BonusActivatorComponentEvent.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponent;
using Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponentEvent;
using Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponentEventType;

// A short and a long bonus; a trigger that fires when an activation leaves exactly two running.
const char* kBonusActivatorAssets = R"([
  {"id": "bonuses/Short", "type": "Bonus", "name": "Short", "duration": 1},
  {"id": "bonuses/Long", "type": "Bonus", "name": "Long", "duration": 30},
  {"id": "triggers/TwoRunning", "type": "BonusActivatorComponentTrigger", "eventType": "BonusActivated", "targetType": "TriggerOwner",
   "activeBonusesCountValue": {"comparsionType": "Equal", "value": 2}}
])";

// The text opens with a comma because it is appended to a list of objects that already has
// entries. "Lit" and "Blessed" belong to the same component state, so the trigger's move between
// them does not count as leaving.
std::string BonusActivatorShrine(const std::string& type) {
  return R"(, {"name": "Shrine", "components": [
      {"type": "LevelObject", "currentStateName": "Dark", "states": [{"name": "Dark"},
        {"name": "Lit", "stateTransitions": [{"trigger": "triggers/TwoRunning", "states": [{"targetStateName": "Blessed"}]}]},
        {"name": "Blessed"}, {"name": "Spent"}]},
      {"type": "BonusActivatorComponent", "componentStates": [{"levelObjectStatesList": ["Lit", "Blessed"], "stateType": ")" + type +
         R"(", "bonuses": ["bonuses/Short", "bonuses/Long"]}]}]})";
}

class BonusActivatorComponentTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  // Asks the level, not the component, so it also sees a bonus that runs on after the component
  // let go of it.
  bool Registered(const std::string& id) const {
    const auto bonuses = world->Level()->GetBonuses<Vantor::Game::Bonuses::Bonus>();
    return std::find(bonuses.begin(), bonuses.end(), world->Asset<Vantor::Game::Bonuses::Bonus>(id)) != bonuses.end();
  }
};

TEST_F(BonusActivatorComponentTest, LeavingADeactivateWithComponentStateEndsTheBonusesStillRunningAndTheTriggerSeesBoth) {
  // One event at most is expected, since the short bonus is gone before the shrine leaves.
  const struct {
    const char* type;
    bool longRunsOn;
    size_t deactivatedEvents;
  } cases[] = {{"DeactivateWithComponent", false, 1}, {"OnlyActivate", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Build(BonusActivatorShrine(c.type), kBonusActivatorAssets);
    world->Level()->SetStarted(true);
    leveltest::EventLog<BonusActivatorComponentEvent> events;
    Object("Shrine")->SetCurrentStateName("Lit");
    world->Frames(1);  // the bonuses come at the end of the activation frame
    auto* shrine = Component<BonusActivatorComponent>("Shrine");
    // Both were in the set when BonusActivated was delivered: the trigger moved the shrine on.
    EXPECT_EQ(Object("Shrine")->CurrentStateName(), "Blessed");
    EXPECT_TRUE(Registered("bonuses/Long"));
    // 1.5 seconds is past the short bonus's 1 and far from the long one's 30.
    Seconds(1.5f);  // the short one ran out
    ASSERT_EQ(shrine->ActiveBonuses().size(), 1u);
    EXPECT_FALSE(Registered("bonuses/Short"));
    // Drops the events logged so far, so the count below covers just the switch to "Spent".
    events.Clear();
    Object("Shrine")->SetCurrentStateName("Spent");
    EXPECT_EQ(Registered("bonuses/Long"), c.longRunsOn);
    EXPECT_EQ(std::count(events.subtypes.begin(), events.subtypes.end(), BonusActivatorComponentEventType::BonusDeactivated),
              static_cast<long>(c.deactivatedEvents));
    // With "OnlyActivate" nothing else has ended the long bonus by now, so the row ends it by
    // hand.
    if (c.longRunsOn) world->Asset<Vantor::Game::Bonuses::Bonus>("bonuses/Long")->Deactivate();
  }
}

}  // namespace
