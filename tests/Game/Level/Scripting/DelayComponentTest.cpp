/*
 * Checks timed state changes on one lamp by playing small scripts against the game clock. Each
 * case builds the level afresh, enters states at set seconds and compares the lamp's state at
 * later seconds. Build must come before State or Enter, since both look the lamp up in the level
 * it makes.
 */
#include "Game/Level/Scripting/DelayComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tasks/TaskTestLevel.h"

namespace {

// A lamp whose states run A -(2 s)-> B -(3 s)-> C; D has no entry.
const char* kDelayComponentLamp = R"(, {"name": "Lamp", "components": [
    {"type": "LevelObject", "currentStateName": "Off", "states": [{"name": "Off"}, {"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]},
    {"type": "DelayComponent", "stateDelays": [{"state": "A", "delay": 2}, {"state": "B", "delay": 3}, {"state": "C", "delay": 0}]}]})";

class DelayComponentTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  std::string State() const { return Object("Lamp")->CurrentStateName(); }
  void Enter(const std::string& state) { Object("Lamp")->SetCurrentStateName(state); }
};

TEST_F(DelayComponentTest, EachDelayLeadsToTheNextEntrysStateAndAnInterruptingStateWithoutAnEntryDoesNotStopTheWait) {
  const struct {
    const char* name;
    // Times count from the start of the case and must rise in both lists; an entry later than the
    // last check would not be played.
    std::vector<std::pair<float, const char*>> enters;  // at these seconds, enter the state
    std::vector<std::pair<float, const char*>> expect;  // at these seconds, the state is
  } cases[] = {
      {"chain", {{0.0f, "A"}}, {{1.9f, "A"}, {2.1f, "B"}, {4.9f, "B"}, {5.2f, "C"}, {9.0f, "C"}}},
      {"interrupted by a state without an entry", {{0.0f, "A"}, {1.0f, "D"}}, {{1.5f, "D"}, {2.1f, "B"}, {5.2f, "C"}}},
      {"a new matching entry replaces the wait", {{0.0f, "A"}, {1.0f, "B"}}, {{2.1f, "B"}, {3.9f, "B"}, {4.1f, "C"}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Build(kDelayComponentLamp);
    float now = 0.0f;
    size_t nextEnter = 0;
    for (const auto& [at, expected] : test.expect) {
      // Entries due by this check are played first, after running the clock up to their second. In
      // the third case B is entered at 1 s, so C is due at 1 + 3 = 4 s, between the checks at 3.9
      // and 4.1.
      while (nextEnter < test.enters.size() && test.enters[nextEnter].first <= at) {
        Seconds(test.enters[nextEnter].first - now);
        now = test.enters[nextEnter].first;
        Enter(test.enters[nextEnter++].second);
      }
      Seconds(at - now);
      now = at;
      EXPECT_EQ(State(), expected) << "at " << at << " s";
    }
  }
}

}  // namespace
