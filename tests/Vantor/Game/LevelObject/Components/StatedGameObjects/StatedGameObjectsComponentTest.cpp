/*
 * Checks that a sign's child objects follow its state: switching the state turns on the objects
 * listed for the new state and turns off the rest. The test builds one level and walks it through
 * a chain of states, reading back the active children as a string after each switch.
 */
#include "Vantor/Game/LevelObject/Components/StatedGameObjects/StatedGameObjectsComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tasks/TaskTestLevel.h"

namespace {

// State A shows x and y, state B shows y and z, state C shows nothing.
const char* kStatedSign = R"(, {"name": "Sign", "components": [
    {"type": "LevelObject", "currentStateName": "C", "states": [{"name": "A"}, {"name": "B"}, {"name": "C"}]},
    {"type": "StatedGameObjectsComponent", "componentStates": [
      {"levelObjectStatesList": ["A"], "gameObjects": ["#x", "#y"]},
      {"levelObjectStatesList": ["B"], "gameObjects": ["#y", "#z"]}]}],
   "children": [{"id": "x", "name": "x", "active": false}, {"id": "y", "name": "y", "active": false},
                {"id": "z", "name": "z", "active": false}]})";

class StatedGameObjectsComponentTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  std::string Shown() const {
    std::string shown;
    for (const char* name : {"x", "y", "z"}) {
      if (world->Object(name)->ActiveSelf()) shown += name;
    }
    return shown;
  }
};

TEST_F(StatedGameObjectsComponentTest, EachStateShowsItsObjectsAndObjectsInBothStatesStayOn) {
  Build(kStatedSign);
  // The order matters: y is listed for both A and B, so going A to B must drop x, add z and keep
  // y, giving "xy" then "yz". The last step to C must clear what A left on.
  const struct {
    const char* state;
    const char* shown;
  } steps[] = {{"C", ""}, {"A", "xy"}, {"B", "yz"}, {"A", "xy"}, {"C", ""}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.state);
    Object("Sign")->SetCurrentStateName(step.state);
    EXPECT_EQ(Shown(), step.shown);
  }
}

}  // namespace
