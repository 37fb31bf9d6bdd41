/*
 * Checks components that act on other objects through circular areas, together with the components
 * that receive the effect: visibility, health and extra task costs. It also covers damage by mouse
 * press and modifiers of a level's resource limits. Two helpers write the level's objects as JSON
 * text, one for the area side and one for the receiving side, and a test switches an area object
 * between "On" and "Off" and reads the result from the receiver. An area reaches a receiver that
 * lies inside its circle and carries a matching tag. Many tables run on one level, so a row starts
 * from what the row before it left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/LevelObject/Components/Health/HealthComponent.h"
#include "Vantor/Game/LevelObject/Components/Health/HealthComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/HealthArea/HealthAreaComponent.h"
#include "Vantor/Game/LevelObject/Components/TaskCostModifier/TaskCostModifierComponent.h"
#include "Vantor/Game/LevelObject/Components/TaskCostModifierArea/TaskCostModifierAreaComponent.h"
#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponent.h"
#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/VisibilityArea/VisibilityAreaComponent.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::LevelObject::Components::Health::HealthComponent;
using Vantor::Game::LevelObject::Components::HealthArea::HealthAreaComponent;
using Vantor::Game::LevelObject::Components::TaskCostModifier::TaskCostModifierComponent;
using Vantor::Game::LevelObject::Components::Visibility::VisibilityComponent;
using Vantor::Game::LevelObject::Components::Visibility::VisibilityComponentEvent;
using Vantor::Game::LevelObject::Components::Visibility::VisibilityComponentEventType;

// "Dig" costs wood alone, so stone in its current costs comes from a modifier. The two triggers
// are named in the transitions that tests splice into an object's "states".
const char* kAreaAssets = R"([
  {"id": "tasks/Dig", "type": "Task", "taskCostsNew": [{"resource": "resources/Wood", "resourceCount": 3}]},
  {"id": "triggers/ThreeTicks", "type": "HealthAreaComponentTrigger", "eventType": "Modified", "targetType": "TriggerOwner",
   "modifyTimesCounterValue": {"comparsionType": "MoreOrEqual", "value": 3}},
  {"id": "triggers/Broken", "type": "HealthComponentTrigger", "eventType": "HealthChanged", "targetType": "TriggerOwner",
   "healthValue": {"comparsionType": "LessOrEqual", "value": 0}}
])";

// An area object at (x, 0) with one circle of radius 2 around it, "On" or "Off"; `component` is the
// area kind and `extra` its state's own fields.
std::string AreaTestObject(const std::string& name, float x, const std::string& component, const std::string& extra,
                       const std::string& side = "AllObjectsInArea", const std::string& transitions = "") {
  // The object begins with a comma to follow earlier entries, and `extra` and `transitions` must
  // bring their own leading comma too. The area is listed for "On" alone, so switching to "Off"
  // takes its effect away.
  return R"(, {"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0], "components": [
      {"type": "LevelObject", "currentStateName": "On", "states": [{"name": "On")" + transitions + R"(}, {"name": "Off"}]},
      {"type": ")" + component + R"(", "componentStates": [{"levelObjectStatesList": ["On"], "stateType": ")" + side +
         R"(", "affectedObjectsTags": ["rock"], "areas": [{"areaCenter": [0, 0], "areaRadius": 2}])" + extra + "}]}]}";
}

// A receiving object at (x, 0) tagged `tag`.
std::string AreaTestReceiver(const std::string& name, float x, const std::string& component, const std::string& extra = "",
                     const std::string& tag = "rock", const std::string& transitions = "") {
  // The receiver's component is listed for "Stand" alone, so it goes inactive in "Broken". The
  // default tag is the one the areas look for; another tag keeps the object out of their reach.
  return R"(, {"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0], "components": [
      {"type": "LevelObject", "tagCollection": [")" + tag + R"("], "currentStateName": "Stand", "states": [
        {"name": "Stand", "tasks": ["tasks/Dig"])" + transitions + R"(}, {"name": "Broken"}]},
      {"type": ")" + component + R"(", "componentStates": [{"levelObjectStatesList": ["Stand"])" + extra + "}]}]}";
}

class AreaComponentsTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  // Hides the two-argument Build of the base class, so the tests here pass their objects and share
  // one set of assets.
  void Build(const std::string& objects) {
    TaskTestLevel::Build(objects, kAreaAssets);
    world->Frames(1);  // the areas' end-of-frame step after the objects announced themselves
  }
  // The frame is needed because areas do part of their work at the frame's end; a check made right
  // after the switch could see the old effect.
  void Switch(const std::string& name, const std::string& state) {
    Object(name)->SetCurrentStateName(state);
    world->Frames(1);
  }
  bool Visible(const std::string& name) const { return Component<VisibilityComponent>(name)->Visible(); }
  // Adds up all stone entries, since several areas can each contribute one: 2 from one and 1 from
  // another give 3.
  int ExtraStone(const std::string& name) const {
    int stone = 0;
    for (const auto& cost : TaskNamed("Dig")->GetCurrentCosts(Object(name))) {
      if (cost.Resource() == ResourceNamed("Stone")) stone += cost.ResourceCount();
    }
    return stone;
  }
};

TEST_F(AreaComponentsTest, HideAreasAreCountedOnceAndAShowAreaOrTheLastHideGoingMakesTheObjectVisible) {
  // On the x axis Fog1 covers 3 to 7, Fog2 4 to 8 and Torch 3.5 to 7.5, so the rock at 5.5 lies in
  // all three and the object at 20 in none.
  Build(AreaTestObject("Fog1", 5, "VisibilityAreaComponent", R"(, "visibilityAreaEffect": "Hide")") +
        AreaTestObject("Fog2", 6, "VisibilityAreaComponent", R"(, "visibilityAreaEffect": "Hide")") +
        AreaTestObject("Torch", 5.5f, "VisibilityAreaComponent", R"(, "visibilityAreaEffect": "Show")") +
        AreaTestReceiver("Rock", 5.5f, "VisibilityComponent") + AreaTestReceiver("Far", 20, "VisibilityComponent"));
  // The lit torch among the fogs keeps the rock visible at the start.
  ASSERT_TRUE(Visible("Rock"));
  leveltest::EventLog<VisibilityComponentEvent> events;
  // `areas` counts show and hide areas alike, which is why the lit torch makes it 3. In `events`,
  // "1" stands for the change to hidden and "0" for the change to visible; an empty list means the
  // switch changed nothing to announce.
  const struct {
    const char* object;
    const char* state;
    bool visible;
    size_t areas;
    std::vector<std::string> events;
  } steps[] = {
      {"Torch", "Off", false, 2, {"1"}},  // both fogs cover the rock: hidden, once
      {"Torch", "On", true, 3, {"0"}},    // a show area among them: visible again
      {"Torch", "Off", false, 2, {"1"}},
      {"Fog1", "Off", false, 1, {}},      // one hide area still covers it
      {"Fog1", "On", false, 2, {}},       // entering the same area again counts it once
      {"Fog1", "Off", false, 1, {}},
      {"Fog2", "Off", true, 0, {"0"}},    // the last hide area went: visible
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.object) + " " + step.state);
    // Cleared before each switch, so a row compares just its own events.
    events.Clear();
    Switch(step.object, step.state);
    EXPECT_EQ(Visible("Rock"), step.visible);
    EXPECT_EQ(Component<VisibilityComponent>("Rock")->AreaCount(), step.areas);
    EXPECT_EQ(events.lines, step.events);
  }
  EXPECT_TRUE(Visible("Far"));
}

TEST_F(AreaComponentsTest, AHideAreaDestroyedWithAnObjectInsideLeavesItVisibleWithoutDanglingEntries) {
  Build(AreaTestObject("Fog", 5, "VisibilityAreaComponent", R"(, "visibilityAreaEffect": "Hide")") +
        AreaTestReceiver("Rock", 5.5f, "VisibilityComponent"));
  ASSERT_FALSE(Visible("Rock"));
  leveltest::EventLog<VisibilityComponentEvent> events;
  // The fog goes away without a switch to "Off", so the rock has to be released by the destruction
  // itself. The checks want one event and an area count back at 0.
  world->world.Destroy(world->Object("Fog"));
  world->Frames(1);
  EXPECT_TRUE(Visible("Rock"));
  EXPECT_EQ(events.subtypes, std::vector<VisibilityComponentEventType>{VisibilityComponentEventType::Visible});
  EXPECT_EQ(Component<VisibilityComponent>("Rock")->AreaCount(), 0u);
}

TEST_F(AreaComponentsTest, AHealthAreaTicksEveryIntervalNeverBelowZeroAndItsCounterTriggerFiresAtTheThirdTick) {
  // Ticks of -5 every 2 seconds take 12 to 7, then 2, then 0 where plain subtraction would give
  // -3. The third tick brings the counter to 3, and the trigger turns the swamp off.
  Build(AreaTestObject("Swamp", 5, "HealthAreaComponent", R"(, "healthModifier": -5, "timeInterval": 2)", "AllObjectsInArea",
                   R"(, "stateTransitions": [{"trigger": "triggers/ThreeTicks", "states": [{"targetStateName": "Off"}]}])") +
        AreaTestReceiver("Rock", 5.5f, "HealthComponent", R"(, "stateType": "BaseHealth", "maximumHealth": 12)"));
  HealthComponent& health = *Component<HealthComponent>("Rock");
  EXPECT_EQ(health.CurrentHealth(), 12.0f);
  // Times are totals since the start, placed around the ticks at 2, 4 and 6 seconds. The first row
  // shows that entering the area does not tick at once, and the last that no fourth tick comes at
  // 8 seconds while the counter keeps its 3.
  const struct {
    float seconds;
    float health;
    int ticks;
    const char* swamp;
  } table[] = {{1.9f, 12, 0, "On"}, {2.2f, 7, 1, "On"}, {4.2f, 2, 2, "On"}, {6.2f, 0, 3, "Off"}, {9.0f, 0, 3, "Off"}};
  float elapsed = 0.0f;
  for (const auto& row : table) {
    SCOPED_TRACE(row.seconds);
    // Runs just the difference to the row before, such as 0.3 seconds from 1.9 to 2.2.
    Seconds(row.seconds - elapsed);
    elapsed = row.seconds;
    EXPECT_EQ(health.CurrentHealth(), row.health);
    EXPECT_EQ(Component<HealthAreaComponent>("Swamp")->ModifyTimesCounter(), row.ticks);
    EXPECT_EQ(Object("Swamp")->CurrentStateName(), row.swamp);
  }
}

TEST_F(AreaComponentsTest, EachPressOnADamagedByClickObjectTakesItsDamageUntilItBreaks) {
  Build(AreaTestReceiver("Wall", 5, "HealthComponent", R"(, "stateType": "DamagedByClick", "maximumHealth": 10, "clickDamage": 3)", "rock",
                 R"(, "stateTransitions": [{"trigger": "triggers/Broken", "states": [{"targetStateName": "Broken"}]}])") +
        AreaTestReceiver("Other", 8, "HealthComponent", R"(, "stateType": "DamagedByClick", "maximumHealth": 10, "clickDamage": 3)"));
  HealthComponent& wall = *Component<HealthComponent>("Wall");
  // Sends the event straight over the bus. The checks follow with no frame in between, so damage
  // and the state change must happen during the dispatch.
  const auto press = [&](const std::string& name, Vantor::Game::Level::LevelMouseEventType type) {
    Vantor::Common::Events::EventManager::Instance()->DispatchEvent(Vantor::Game::Level::LevelMouseEvent(type, Object(name)));
  };
  press("Wall", Vantor::Game::Level::LevelMouseEventType::MouseUp);  // only presses count
  // Each object must react to its own presses: this one costs "Other" 3 of its 10 and leaves the
  // wall at 10.
  press("Other", Vantor::Game::Level::LevelMouseEventType::MouseDown);
  EXPECT_EQ(wall.CurrentHealth(), 10.0f);
  EXPECT_EQ(Component<HealthComponent>("Other")->CurrentHealth(), 7.0f);
  for (float expected : {7.0f, 4.0f, 1.0f}) {
    press("Wall", Vantor::Game::Level::LevelMouseEventType::MouseDown);
    EXPECT_EQ(wall.CurrentHealth(), expected);
  }
  EXPECT_EQ(Object("Wall")->CurrentStateName(), "Stand");
  // The fourth press would take 1 to -2. Health stops at 0, which still meets the trigger's
  // "LessOrEqual" 0 and breaks the wall.
  press("Wall", Vantor::Game::Level::LevelMouseEventType::MouseDown);
  EXPECT_EQ(Object("Wall")->CurrentStateName(), "Broken");  // 0, never below
  EXPECT_EQ(wall.CurrentHealth(), 0.0f);
  // "Broken" is not among the component's states, so it is inactive, yet its health can still be
  // read.
  EXPECT_FALSE(wall.Active());
}

TEST_F(AreaComponentsTest, CostAreasAddToTaggedObjectsTasksAndSwitchedOffTakeBackOnlyTheirOwn) {
  // The rock stands in both circles and gets 2 + 1 stone. The tree stands on the same spot, so its
  // tag alone keeps it out.
  Build(AreaTestObject("Quarry", 5, "TaskCostModifierAreaComponent",
                   R"(, "additionalCosts": [{"resource": "resources/Stone", "resourceCount": 2}])") +
        AreaTestObject("Cliff", 6, "TaskCostModifierAreaComponent",
                   R"(, "additionalCosts": [{"resource": "resources/Stone", "resourceCount": 1}])") +
        AreaTestReceiver("Rock", 5.5f, "TaskCostModifierComponent") + AreaTestReceiver("Tree", 5.5f, "TaskCostModifierComponent", "", "tree") +
        AreaTestReceiver("Far", 20, "TaskCostModifierComponent"));
  EXPECT_EQ(ExtraStone("Rock"), 3);
  EXPECT_EQ(ExtraStone("Tree"), 0);  // no shared tag
  EXPECT_EQ(ExtraStone("Far"), 0);   // outside
  EXPECT_EQ(TaskNamed("Dig")->GetCurrentCosts(Object("Rock")).front().ResourceCount(), 3);  // the task's own cost first
  // Each row builds on the last: without the quarry the cliff's 1 is left, with both it is 3,
  // without the cliff the quarry's 2 is left, and with both off nothing is.
  const struct {
    const char* area;
    const char* state;
    int stone;
  } table[] = {{"Quarry", "Off", 1}, {"Quarry", "On", 3}, {"Cliff", "Off", 2}, {"Quarry", "Off", 0}};
  for (const auto& row : table) {
    SCOPED_TRACE(std::string(row.area) + " " + row.state);
    Switch(row.area, row.state);
    EXPECT_EQ(ExtraStone("Rock"), row.stone);
  }
  // Ten stone in stock: a task of 3 wood and 2 stone is affordable, and the queued task takes both.
  Switch("Quarry", "On");
  // The cliff is still off from the table, so the extra cost is the quarry's 2 stone and not 3.
  EXPECT_TRUE(TaskNamed("Dig")->IsTaskAvailable(Object("Rock")));
  ASSERT_NE(Manager().AddTask(Object("Rock"), TaskNamed("Dig")), nullptr);
  EXPECT_EQ(Count("Stone"), 8.0f);
  // Of 20 wood the task's own cost takes 3; the area adds no wood.
  EXPECT_EQ(Count("Wood"), 17.0f);
}

TEST_F(AreaComponentsTest, LimitModifiersKeepOrGiveBackTheirChangeCutTowardZero) {
  // The limit starts at 100. A count of 2.7 is cut to 2 and gives 102; -2.7 is cut to -2 and gives
  // 98, where rounding down would give 97. "OnlyWhenActive" must give back the same cut amount, or
  // the limit would not return to exactly 100.
  const struct {
    const char* type;
    const char* count;
    int whileIn;
    int afterLeaving;
  } table[] = {{"Permanent", "10", 110, 110}, {"OnlyWhenActive", "10", 110, 100}, {"OnlyWhenActive", "2.7", 102, 100},
               {"OnlyWhenActive", "-2.7", 98, 100}, {"Permanent", "-2.7", 98, 98}};
  for (const auto& row : table) {
    SCOPED_TRACE(std::string(row.type) + " " + row.count);
    // A new level for each row, because a "Permanent" change would otherwise carry over into the
    // next. `count` is text so that it goes into the JSON as written.
    Build(R"(, {"name": "Store", "components": [
        {"type": "LevelObject", "currentStateName": "Plan", "states": [{"name": "Plan"}, {"name": "Built"}, {"name": "Burnt"}]},
        {"type": "LevelResourceLimitModifierComponent", "componentStates": [{"levelObjectStatesList": ["Built"], "stateType": ")" +
          std::string(row.type) + R"(", "resourceLimitsModifiers": [{"resource": "resources/Wood", "count": )" + row.count + "}]}]}]}");
    auto* wood = ResourceNamed("Wood");
    // "Plan" is not a state of the modifier, so the limit is still untouched here.
    EXPECT_EQ(world->Level()->GetResourceLimit(wood), 100);
    Switch("Store", "Built");
    EXPECT_EQ(world->Level()->GetResourceLimit(wood), row.whileIn);
    // "Burnt" is not listed either, so this switch deactivates the modifier, and the two types
    // part ways: 110 stays for "Permanent" and falls back to 100 for "OnlyWhenActive".
    Switch("Store", "Burnt");
    EXPECT_EQ(world->Level()->GetResourceLimit(wood), row.afterLeaving);
  }
}

}  // namespace
