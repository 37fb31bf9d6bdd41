/*
 * Checks that level objects drive the engine's own animators, first through a whole task level and
 * then through the collected controls. In the first test a change of level-object state reaches
 * the animator within two frames, while a runner on the same unit writes float parameters into it.
 * In the second a control is gathered from a scene tree, asked about its states, told to play and
 * rebind, and outlives the animator it stands for.
 */
#include "Vantor/Game/LevelObject/EngineAnimatorControl.h"

#include <gtest/gtest.h>

#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "engine/animation/Animator.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::LevelObject::Components::Runner::RunnerComponent;
using Vantor::Game::Resources::ResourceValue;

// Idle and Walk have different lengths, 1 and 0.5, so a length read back also tells which of the
// two is playing.
const char* kEngineAnimatorControlAssets = R"([
  {"id": "animators/Unit", "type": "AnimatorController",
   "parameters": [{"name": "Load", "type": "Float"}, {"name": "Dx", "type": "Float"}, {"name": "Bonus", "type": "Float"}],
   "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                                                                {"name": "Walk", "length": 0.5, "loop": true}]}]}
])";

// A unit whose level-object states name animator states, and whose runner feeds animator parameters.
TEST(EngineAnimatorControlTest, ALevelObjectPlaysItsStatesOnTheEngineAnimatorAndTheRunnerSetsItsParameters) {
  taskstest::TaskTestLevel level;
  level.Build(R"(, {"name": "Unit", "position": [5, 0], "components": [
      {"type": "Animator", "controller": "animators/Unit"},
      {"type": "NavGraphAgent"},
      {"type": "LevelObject", "currentStateName": "Stand",
       "states": [{"name": "Stand", "animatorStateName": "Idle"}, {"name": "Go", "animatorStateName": "Walk"}]},
      {"type": "RunnerComponent", "animatorBackpackParameter": "Load", "animatorVelocityXParameter": "Dx",
       "animatorSpeedBonusParameter": "Bonus", "speedParameters": [{"speed": 2}],
       "componentStates": [{"levelObjectStatesList": ["Stand"], "stateType": "Idle"},
                           {"levelObjectStatesList": ["Go"], "stateType": "TaggedWaypoint", "targetWaypointTag": "Main Base"}]}]})",
              kEngineAnimatorControlAssets);
  auto* animator = level.Component<engine::Animator>("Unit");
  ASSERT_NE(animator, nullptr);
  // Go maps to the animator state Walk and to the runner's waypoint state, so this one call starts
  // both the animation and the walk checked below.
  level.Object("Unit")->SetCurrentStateName("Go");
  level.world->Frames(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Bonus"), 1.0f);
  EXPECT_LT(animator->GetFloat("Dx"), 0.0f);  // walking towards the base, to the left
  const std::vector<ResourceValue> goods{ResourceValue(level.ResourceNamed("Wood"), 1.0f)};
  level.Component<RunnerComponent>("Unit")->AddToBackpack(&goods);
  // No frame runs between filling the backpack and this read, so the parameter has to be written
  // as part of AddToBackpack.
  EXPECT_FLOAT_EQ(animator->GetFloat("Load"), 1.0f);

  Vantor::Game::LevelObject::EngineAnimatorControl control(*animator);
  EXPECT_TRUE(control.IsAlive());
  EXPECT_EQ(control.LayerCount(), 1);
  EXPECT_TRUE(control.HasState("Idle", 0));
  // The controller has a single layer, so index 3 is out of range and must answer false.
  EXPECT_FALSE(control.HasState("Idle", 3));
  EXPECT_FLOAT_EQ(control.CurrentStateLength(0), 0.5f);
}

}  // namespace

#include "Vantor/Game/LevelObject/AnimatorControls.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/ContentDatabase.h"

namespace {

using Vantor::Game::LevelObject::AnimatorControls;


// Level objects play their states on the engine's animators found on them and below them.
TEST(EngineAnimatorControlTest, LevelObjectsReachTheEnginesAnimators) {
  engine::ContentDatabase database;
  ASSERT_TRUE(database.Load(std::string(KESTRA_FIXTURES_DIR) + "/level-animator")) << database.Errors().Text();
  engine::World world;
  engine::SceneObject* gate = world.CreateObject("gate");
  engine::SceneObject* leaf = world.CreateObject("leaf", gate);
  auto* animator = leaf->AddComponent<engine::Animator>();
  animator->SetController(database.Find<engine::AnimatorController>("animators/Gate"));

  // The animator sits on the child leaf while Collect is given the parent gate, so this covers the
  // search below the object.
  auto controls = AnimatorControls::Collect(*gate);
  ASSERT_EQ(controls.size(), 1u);
  auto& control = *controls.front();
  EXPECT_EQ(control.LayerCount(), 1);
  EXPECT_TRUE(control.HasState("Open", 0));
  EXPECT_FALSE(control.HasState("Burning", 0));
  EXPECT_TRUE(control.IsInState("Closed", 0));
  EXPECT_TRUE(control.CurrentStateLoops(0));
  control.Play("Open", 0, 0.0f);
  EXPECT_TRUE(control.IsInState("Open", 0));
  EXPECT_FLOAT_EQ(control.CurrentStateLength(0), 0.5f);
  // Rebind drops the played Open and falls back to the state the animator started in.
  control.Rebind();
  EXPECT_TRUE(control.IsInState("Closed", 0));

  world.Destroy(leaf);
  world.Step();
  // controls still holds the control here, so it can be asked after its animator went with leaf.
  EXPECT_FALSE(control.IsAlive());
  EXPECT_TRUE(AnimatorControls::Collect(*gate).empty());
}

}  // namespace
