/*
 * Pins down that a units base does not notice units coming and going: its count stays at zero and
 * it raises no event, even while a porter standing on it leaves for a task. The level is a local
 * object here, not a fixture, and its helpers are called from outside.
 */
#include "Vantor/Game/LevelObject/Components/UnitsBase/UnitsBaseComponent.h"

#include <gtest/gtest.h>

#include "Vantor/Game/LevelObject/Components/UnitsBase/UnitsBaseComponentEvent.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::LevelObject::Components::UnitsBase::UnitsBaseComponent;
using Vantor::Game::LevelObject::Components::UnitsBase::UnitsBaseComponentEvent;

// A base and a porter that idles on it, walks off to a task and comes back.
TEST(UnitsBaseComponentTest, ArrivalsAreNotDetectedSoTheBaseStaysEmptyAndRaisesNothing) {
  taskstest::TaskTestLevel level;
  level.Build(R"(, {"name": "Camp", "position": [1, 0], "components": [
        {"type": "LevelObject", "tagCollection": ["camp"], "currentStateName": "Open", "states": [{"name": "Open"}]},
        {"type": "UnitsBaseComponent", "componentStates": [{"levelObjectStatesList": ["Open"], "stateType": "Idle"}]}]},
      {"name": "Mill", "template": "sites/Mill", "position": [8, 0]})" +
              taskstest::TaskTestLevel::Porter("P", 1));
  leveltest::EventLog<UnitsBaseComponentEvent> events;
  level.world->Frames(1);
  ASSERT_NE(level.Manager().AddTask(level.Object("Mill"), level.TaskNamed("BuildMill")), nullptr);
  // Long enough for the porter to walk from 1 to the mill at 8 and finish building.
  level.Seconds(8.0f);
  // Shows that the porter really left and worked, so the zero counts and the empty log below are
  // not simply the result of nothing having happened.
  EXPECT_EQ(level.Object("Mill")->CurrentStateName(), "Built");
  auto* base = level.Component<UnitsBaseComponent>("Camp");
  EXPECT_EQ(base->GetUnitsOnBaseCount({}), 0);
  EXPECT_EQ(base->GetUnitsOnBaseCount({"worker"}), 0);
  EXPECT_TRUE(events.subtypes.empty());
}

}  // namespace
