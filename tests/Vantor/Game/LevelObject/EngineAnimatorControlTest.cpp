#include <gtest/gtest.h>

#include "Vantor/Game/LevelObject/AnimatorControls.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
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
  control.Rebind();
  EXPECT_TRUE(control.IsInState("Closed", 0));

  world.Destroy(leaf);
  world.Step();
  EXPECT_FALSE(control.IsAlive());
  EXPECT_TRUE(AnimatorControls::Collect(*gate).empty());
}

}  // namespace
