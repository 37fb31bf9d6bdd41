/*
 * Checks components that act when their object enters a state, when a resource changes or when
 * they are called. A test builds objects from scene text, sets off the change and reads what
 * followed: a state, a count, a scale, an active flag or new objects. Delayed effects need Seconds
 * to run the clock first; the others are read straight after the change, with no frame between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Level/Scripting/EnableObjects.h"
#include "Game/Level/Scripting/MagicIndicator.h"
#include "Vantor/Game/Level/Level.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

// State scripting behaviours on small objects of their own, in the task test level (20 wood).
class ScriptingBehavioursTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  std::string State(const std::string& name) const { return Object(name)->CurrentStateName(); }
  void Enter(const std::string& name, const std::string& state) { Object(name)->SetCurrentStateName(state); }
};

// A fragment to go inside a LevelObject, after its currentStateName and a comma; it closes the
// list but not the component.
const char* kScriptingStates = R"("states": [{"name": "Idle"}, {"name": "Open"}, {"name": "Shut"}, {"name": "Lit"}, {"name": "Final"}])";

TEST_F(ScriptingBehavioursTest, ADelayProEntryRemovesItsObjectAfterTheDelayAndAnotherMovesItOn) {
  Build(std::string(R"(, {"name": "Door", "components": [{"type": "LevelObject", "currentStateName": "Idle", )") + kScriptingStates + R"(},
      {"type": "DelayComponentPro", "stateDelays": [{"state1": "Open", "delay": 1.5, "state2": "Destroy"},
                                                     {"state1": "Lit", "delay": 1, "state2": "Shut"}]}]})");
  // The entry is found by its state and not by its place: Lit uses the second one.
  Enter("Door", "Lit");
  Seconds(1.1f);
  EXPECT_EQ(State("Door"), "Shut");
  Enter("Door", "Open");
  // Destroy as state2 is no state of the door but removes the object. The checks lie on both sides
  // of 1.5 s, at 1.4 and 1.6.
  Seconds(1.4f);
  EXPECT_NE(world->Object("Door"), nullptr);
  Seconds(0.2f);
  EXPECT_EQ(world->Object("Door"), nullptr);
}

TEST_F(ScriptingBehavioursTest, AStateSwitcherUsesTheFirstPairOfAStateAndScalableAndPayingObjectsReactToTheirStates) {
  Build(std::string(R"(, {"id": "lamp", "name": "Lamp", "components": [{"type": "LevelObject", "currentStateName": "Idle", )") + kScriptingStates +
        R"(}]}, {"name": "Lever", "components": [{"type": "LevelObject", "currentStateName": "Idle", )" + kScriptingStates + R"(},
      {"type": "StateSwitcher", "targetObject": "#lamp/LevelObject",
       "pairsStates": [{"state1": "Open", "state2": "Lit"}, {"state1": "Open", "state2": "Shut"}]},
      {"type": "ScalableObject", "targetState": "Final", "targetScale": [2, 3, 1]},
      {"type": "ScriptableLevelObject", "state1": "Shut", "state2": "Idle", "resource": "resources/Wood"}]})");
  world->Frames(1);
  // Open has two pairs; Lit, from the first, must win over Shut.
  Enter("Lever", "Open");
  EXPECT_EQ(State("Lamp"), "Lit");
  Enter("Lever", "Shut");  // pays one wood and goes back to Idle
  // The payment goes to the player: 20 + 1 = 21. Both it and the return to Idle happen inside the
  // call that enters Shut.
  EXPECT_EQ(Count("Wood"), 21.0f);
  EXPECT_EQ(State("Lever"), "Idle");
  Enter("Lever", "Final");
  EXPECT_EQ(world->Object("Lever")->GetTransform().LocalScale().y, 3.0f);
}

TEST_F(ScriptingBehavioursTest, EnableObjectsShowsItsObjectsInTheirAuthoredOrderOnePerCall) {
  Build(R"(, {"name": "Stage", "components": [{"type": "EnableObjects", "objects": ["#p", "#q", "#r"], "delayBeforeEnable": 0.5}],
      "children": [{"id": "p", "name": "P", "active": false}, {"id": "q", "name": "Q", "active": false},
                   {"id": "r", "name": "R", "active": false}]})");
  auto* stage = Component<Level::Scripting::EnableObjects>("Stage");
  const auto shown = [&] {
    std::string names;
    for (const char* name : {"P", "Q", "R"}) {
      if (world->Object(name)->ActiveSelf()) names += name;
    }
    return names;
  };
  std::string before;
  // Three objects, four calls: the last finds nothing left and changes nothing. Each round looks
  // 0.3 s and 0.6 s after its call, either side of the 0.5 s delay.
  for (const char* expected : {"P", "PQ", "PQR", "PQR"}) {
    stage->EnableObject();
    Seconds(0.3f);
    EXPECT_EQ(shown(), before) << "not before the delay";
    Seconds(0.3f);
    EXPECT_EQ(shown(), expected);
    before = expected;
  }
  EXPECT_EQ(stage->Remaining(), 0u);
}

TEST_F(ScriptingBehavioursTest, AMagicIndicatorShowsOnceWhenTheResourceRisesAboveZeroAndHidesOnceWhenItFallsToZero) {
  Build(R"(, {"name": "Glow", "components": [{"type": "MagicIndicator", "resource": "resources/Stone",
      "Show": [{"target": "#on", "component": "SceneObject", "method": "SetActive", "argument": true}],
      "Hide": [{"target": "#on", "component": "SceneObject", "method": "SetActive", "argument": false}]}],
      "children": [{"id": "on", "name": "On", "active": false}]})");
  auto* indicator = Component<Level::Scripting::MagicIndicator>("Glow");
  auto* stone = ResourceNamed("Stone");
  // The level starts with 10 stone: the first change shows it; then changes above 0 change nothing.
  const struct {
    float change;
    bool showed;
  } steps[] = {{-4, true}, {-3, true}, {-3, false}, {0.5f, false}, {0.6f, true}, {2, true}, {-3.1f, false}};
  // Stone runs 10, 6, 3, 0, 0.5, 1.1, 3.1 and back to about 0. At 0.5 the indicator stays hidden,
  // and it shows again at 1.1.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    world->Level()->ModifyResourceCount(stone, step.change);
    EXPECT_EQ(indicator->IsShowed(), step.showed);
    // The flag and the object must agree, which shows that the Show and Hide calls really reach
    // their target.
    EXPECT_EQ(world->Object("On")->ActiveSelf(), step.showed);
  }
}

TEST_F(ScriptingBehavioursTest, AMoneyBoxLetsOutItsTemplatesAtTheirPointsInTheirStatesWhenItBursts) {
  const char* templates = R"([
    {"id": "test/Coin", "object": {"name": "Coin", "components": [
      {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle"}, {"name": "Shining"}]}]}},
    {"id": "test/Sparks", "object": {"name": "Sparks"}}
  ])";
  Build(std::string(R"(, {"name": "Box", "components": [{"type": "LevelObject", "currentStateName": "Idle", )") + kScriptingStates + R"(},
      {"type": "MoneyBox", "particles": "test/Sparks", "spawnablePrefabs": [
        {"prefab": "test/Coin", "spawnPoint": "#left", "state": "Shining"},
        {"prefab": "test/Coin", "spawnPoint": "#right"}]}],
      "children": [{"id": "left", "name": "Left", "position": [-1, 0]}, {"id": "right", "name": "Right", "position": [1, 0]}]})",
        "[]", templates);
  // Open must let nothing out; the box bursts on Final.
  Enter("Box", "Open");
  EXPECT_EQ(world->world.Find("Coin"), nullptr);
  Enter("Box", "Final");
  // Find gives one object, so both coins are gathered by name from the level objects, the box
  // being one of those too.
  std::vector<engine::SceneObject*> coins;
  for (auto* levelObject : world->world.FindObjectsOfType<Vantor::Game::LevelObject::LevelObject>()) {
    if (levelObject->GetSceneObject().Name() == "Coin") coins.push_back(&levelObject->GetSceneObject());
  }
  ASSERT_EQ(coins.size(), 2u);
  EXPECT_NE(world->world.Find("Sparks"), nullptr);
  // The checks take the coins in the order of spawnablePrefabs, left then right, and so rely on
  // the search keeping that order.
  EXPECT_EQ(coins[0]->GetTransform().Position().x, -1.0f);
  EXPECT_EQ(coins[0]->GetComponent<Vantor::Game::LevelObject::LevelObject>()->CurrentStateName(), "Shining");
  EXPECT_EQ(coins[1]->GetTransform().Position().x, 1.0f);
}

}  // namespace
