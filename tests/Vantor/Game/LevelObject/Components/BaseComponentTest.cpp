#include "Vantor/Game/LevelObject/Components/BaseComponent.h"

#include <gtest/gtest.h>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/content/Registration.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Vantor::Game::LevelObject::LevelObject;
using Vantor::Game::LevelObject::LevelObjectEvent;
using Vantor::Game::LevelObject::LevelObjectEventType;
using Vantor::Game::LevelObject::Components::BaseComponent;
using Vantor::Game::LevelObject::Components::BaseComponentState;

enum class ProbeStateType { Quiet = 0, Loud = 1 };

class ProbeComponentState : public BaseComponentState<ProbeStateType> {
 public:
  static void Describe(engine::TypeDescription<ProbeComponentState>& d) {
    d.Base<BaseComponentState>();
    d.Field("label", &ProbeComponentState::label);
  }
  std::string label;
};

// A component kind that writes down every step of its activation cycle.
class ProbeComponent : public BaseComponent<ProbeComponentState, ProbeStateType> {
 public:
  static void Describe(engine::TypeDescription<ProbeComponent>& d) { d.Base<BaseComponent>(); }

  std::vector<std::string> steps;
  const ProbeComponentState* Preview(const std::string& name) const { return GetInnerStateForLevelObjectState(name); }

 protected:
  void ActivateCurrentState() override { steps.push_back("activate " + CurrentState()->label); }
  void OnActivationComplete() override { steps.push_back("complete " + CurrentState()->label); }
  void DeactivateCurrentState() override { steps.push_back("deactivate " + CurrentState()->label); }
};

const char* kObjects = R"([
  {"name": "Level", "components": [{"type": "Level"}]},
  {"name": "Tower", "components": [
    {"type": "LevelObject", "currentStateName": "P", "states": [{"name": "P"}, {"name": "Q"}, {"name": "R"}, {"name": "Z"}]},
    {"type": "ProbeComponent", "componentStates": [
      {"levelObjectStatesList": ["P", "Q"], "stateType": "Quiet", "label": "A"},
      {"levelObjectStatesList": ["R"], "stateType": "Loud", "label": "B"},
      {"levelObjectStatesList": ["R"], "label": "C"}]}]},
  {"name": "Other", "components": [
    {"type": "LevelObject", "currentStateName": "R", "states": [{"name": "R"}]}]}
])";

class BaseComponentTest : public ::testing::Test {
 protected:
  BaseComponentTest() {
    world.Frames(2);
    probe->steps.clear();
  }
  static leveltest::LevelContent Content() {
    leveltest::LevelContent content;
    content.objects = kObjects;
    return content;
  }
  void Go(const std::string& state) { tower->SetCurrentStateName(state); }

  leveltest::LevelTestWorld world{Content()};
  LevelObject* tower = world.LevelObjectNamed("Tower");
  ProbeComponent* probe = world.Object("Tower")->GetComponent<ProbeComponent>();
};

TEST_F(BaseComponentTest, TheFirstStateIsTakenWhenTheObjectAnnouncesItself) {
  leveltest::LevelTestWorld fresh{Content()};
  auto* component = fresh.Object("Tower")->GetComponent<ProbeComponent>();
  EXPECT_EQ(component->LevelObject(), fresh.LevelObjectNamed("Tower"));
  EXPECT_FALSE(component->Active());
  fresh.Frames(1);
  EXPECT_TRUE(component->Active());
  EXPECT_EQ(component->steps, (std::vector<std::string>{"activate A"}));
  // The object announced its state during the end-of-frame pass; the second step waits for the
  // next frame's end, after every announcement of the first.
  fresh.Frames(1);
  EXPECT_EQ(component->steps, (std::vector<std::string>{"activate A", "complete A"}));
}

struct CycleCase {
  std::vector<std::string> states;  // level-object states, in one frame
  std::vector<std::string> steps;   // the component's steps, the frame end included
  bool active;
};

class ComponentCycleTest : public BaseComponentTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(ComponentCycleTest, FollowsTheObjectsState) {
  const CycleCase& c = GetParam();
  for (const auto& state : c.states) Go(state);
  world.Frames(1);
  EXPECT_EQ(probe->steps, c.steps);
  EXPECT_EQ(probe->Active(), c.active);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComponentCycleTest,
    ::testing::Values(
        // P to Q: the same component state, nothing runs again.
        CycleCase{{"Q"}, {}, true},
        // Q to R: A stops, the first state listing R (B, not C) starts, its second step at the frame end.
        CycleCase{{"Q", "R"}, {"deactivate A", "activate B", "complete B"}, true},
        // A state no component state lists: inactive, and no second step for what was left.
        CycleCase{{"Z"}, {"deactivate A"}, false},
        CycleCase{{"R", "Z"}, {"deactivate A", "activate B", "deactivate B"}, false},
        // Two switches in one frame while active: two second steps, each for the state then current.
        CycleCase{{"R", "P"}, {"deactivate A", "activate B", "deactivate B", "activate A", "complete A", "complete A"},
                  true},
        // Left and taken again in the frame: the second step of the new activation runs.
        CycleCase{{"Z", "Q"}, {"deactivate A", "activate A", "complete A"}, true}));

TEST_F(BaseComponentTest, OtherEventsAndOtherObjectsLeaveItUnchanged) {
  LevelObject* other = world.LevelObjectNamed("Other");
  auto& bus = *Vantor::Common::Events::EventManager::Instance();
  bus.DispatchEvent(LevelObjectEvent(LevelObjectEventType::StateChanged, other));
  bus.DispatchEvent(LevelObjectEvent(LevelObjectEventType::Enabled, tower));
  bus.DispatchEvent(LevelObjectEvent(LevelObjectEventType::Disabled, tower));
  bus.DispatchEvent(LevelObjectEvent(LevelObjectEventType::AnimationEnd, tower));
  bus.DispatchEvent(LevelObjectEvent(LevelObjectEventType::StateChanged, nullptr));
  world.Frames(1);
  EXPECT_TRUE(probe->steps.empty());
  EXPECT_TRUE(probe->Active());
}

TEST_F(BaseComponentTest, DisablingDeactivatesAndItStaysInactiveUntilTheNextStateChange) {
  probe->SetEnabled(false);
  EXPECT_FALSE(probe->Active());
  probe->SetEnabled(true);
  world.Object("Tower")->SetActive(false);
  world.Object("Tower")->SetActive(true);
  world.Frames(1);
  EXPECT_EQ(probe->steps, (std::vector<std::string>{"deactivate A"}));
  EXPECT_FALSE(probe->Active());
  Go("Q");
  EXPECT_TRUE(probe->Active());
}

TEST_F(BaseComponentTest, ADisabledComponentSkipsTheSecondStepItWasOwed) {
  Go("R");
  probe->SetEnabled(false);
  world.Frames(1);
  EXPECT_EQ(probe->steps, (std::vector<std::string>{"deactivate A", "activate B", "deactivate B"}));
}

TEST_F(BaseComponentTest, APreviewOfAnotherStateChangesNothing) {
  EXPECT_EQ(probe->Preview("R")->label, "B");
  EXPECT_EQ(probe->Preview("R")->StateType(), ProbeStateType::Loud);
  EXPECT_EQ(probe->Preview("Nowhere"), nullptr);
  EXPECT_TRUE(probe->steps.empty());
}

}  // namespace

ENGINE_REGISTER_ENUM(ProbeStateType, "ProbeStateType", {{"Quiet", ProbeStateType::Quiet}, {"Loud", ProbeStateType::Loud}})
ENGINE_REGISTER_RECORD(ProbeComponentState, "ProbeComponentState")
ENGINE_REGISTER_COMPONENT(ProbeComponent, "ProbeComponent")
