/*
 * Validates two small levels that differ only in a seeker's componentStates: an empty list is
 * accepted, and a list with one entry must give an error that names the field.
 */
#include "Vantor/Game/LevelObject/Components/WaypointSeeker/WaypointSeekerComponent.h"

#include <gtest/gtest.h>

#include "support/tasks/TaskTestLevel.h"

namespace {

TEST(WaypointSeekerComponentTest, ALevelThatGivesASeekerAStateIsRefusedAndOneWithoutIsLoaded) {
  const struct {
    const char* states;
    bool valid;
  } cases[] = {{"[]", true}, {R"([{"levelObjectStatesList": ["Idle"], "seekingRadius": 2}])", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.states);
    leveltest::LevelContent content;
    content.objects = std::string(R"([{"name": "Seeker", "components": [
        {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle"}]},
        {"type": "WaypointSeekerComponent", "componentStates": )") + c.states + "}]}]";
    leveltest::LevelTestWorld world(content, false);
    const std::vector<std::string> errors = world.Validate();
    EXPECT_EQ(errors.empty(), c.valid);
    if (!c.valid) {
      // Stops the test before front() is called on an empty list, which is undefined; EXPECT_EQ
      // above would let it run on.
      ASSERT_FALSE(errors.empty());
      EXPECT_NE(errors.front().find("componentStates"), std::string::npos) << errors.front();
    }
  }
}

}  // namespace
