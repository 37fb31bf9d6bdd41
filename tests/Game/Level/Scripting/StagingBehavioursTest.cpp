// The behaviours that stage a level's picture: lights switched off off phones, the camera's grade on
// F11, masks per level number and lines that follow two objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/Scripting/LightsDisabler.h"
#include "Game/Level/Scripting/LineRendererEditor.h"
#include "Game/Level/Scripting/MaskSwitcher.h"
#include "Game/Level/Scripting/SwitchPostProcessing.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ScriptedInput.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

// The one controller used by the tree and fort tests. Its layer lists no transitions, so writing
// the Animation parameter does not by itself leave "shut", and the trees' loop position is
// measured on that state's 2 s.
const char* kStagingAssets = R"([
  {"id": "animators/Staged", "type": "AnimatorController", "parameters": [{"name": "Animation", "type": "Int"}],
   "layers": [{"name": "Base", "defaultState": "shut", "states": [
    {"name": "shut", "length": 2, "loop": true}, {"name": "riddle done", "length": 1, "loop": true}]}]}
])";

// The task test level supplies Build, Component and the running world; this class only fixes the
// assets and shortens the component lookup.
class StagingBehavioursTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  // The objects text starts with a comma in each test because it continues a list that already has
  // entries.
  void BuildWith(const std::string& objects) { Build(objects, kStagingAssets); }
  template <class T>
  T* On(const std::string& name) const {
    return Component<T>(name);
  }
};

TEST_F(StagingBehavioursTest, TheLightsDisablerSwitchesOffEveryLightOfTheSceneOnTheDesktop) {
  // The stored lamp is inactive, so a count of 2 is reached only if the disabler also searches
  // inactive objects.
  BuildWith(R"(, {"name": "Lamp", "components": [{"type": "Light2D"}]},
      {"name": "Shelf", "components": [{"type": "SpriteRenderer"}]},
      {"name": "Stored lamp", "active": false, "components": [{"type": "Light2D"}]},
      {"name": "Disabler", "components": [{"type": "LightsDisabler"}]})");
  auto* disabler = On<Level::Scripting::LightsDisabler>("Disabler");
  EXPECT_EQ(disabler->SwitchedOff(), 2);
  EXPECT_FALSE(On<engine::Light2D>("Lamp")->Enabled());
  // The true argument takes in inactive objects, so the stored lamp is checked along with the lit
  // one.
  for (auto* light : world->world.FindObjectsOfType<engine::Light2D>(true)) EXPECT_FALSE(light->Enabled());
  // Only lights: the sprite next to them keeps drawing, and the disabler itself stays on.
  EXPECT_TRUE(On<engine::SpriteRenderer>("Shelf")->Enabled());
  EXPECT_TRUE(disabler->Enabled());
}

TEST_F(StagingBehavioursTest, EachPressOfF11TurnsTheCamerasGradeOnOrOff) {
  BuildWith(R"(, {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Switch", "components": [{"type": "SwitchPostProcessing"}]})");
  auto* camera = On<engine::Camera>("Main Camera");
  // The run of on, off, on below holds only from a grade that starts off, so the test ends here
  // otherwise.
  ASSERT_FALSE(camera->PostProcessing());
  for (bool expected : {true, false, true}) {
    // The key is scripted for the coming frame, so this has to stand before the Frames call that
    // plays it.
    testsupport::ScriptKeyNextFrame(world->world, world->backend, "key", "F11");
    world->Frames(1);
    EXPECT_EQ(camera->PostProcessing(), expected);
    world->Frames(3);  // held or not, nothing more happens until the next press
    EXPECT_EQ(camera->PostProcessing(), expected);
  }
  // Three presses have left the grade on; a key other than F11 must not turn it off.
  testsupport::ScriptKeyNextFrame(world->world, world->backend, "key", "F10");
  world->Frames(1);
  EXPECT_TRUE(camera->PostProcessing());
}

TEST_F(StagingBehavioursTest, TreesSwayOnOneOfTwoVariantsFromAPointInTheFirstHalfOfTheirLoop) {
  std::string trees;
  // With 24 trees and an even draw, the chance that one variant never turns up is 2 in 2^24, about
  // one in eight million.
  for (int i = 0; i < 24; ++i) {
    trees += R"(, {"name": "Tree )" + std::to_string(i) + R"(", "components": [{"type": "Animator", "controller": "animators/Staged"}, {"type": "AnimationSetter"}]})";
  }
  BuildWith(trees);
  // Indexed by the variant itself, 1 or 2; slot 0 stays unused.
  bool seen[3] = {false, false, false};
  // Both start at the far end of the range, so the first tree replaces them whatever its position.
  float earliest = 1.0f;
  float latest = 0.0f;
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    auto* animator = On<engine::Animator>("Tree " + std::to_string(i));
    const int variant = animator->GetInteger("Animation");
    // Stops the test on a bad value, because the variant is an array index on the next line.
    ASSERT_TRUE(variant == 1 || variant == 2);
    seen[variant] = true;
    // One frame (1/60 s of a 2 s loop) has passed since the start point was drawn.
    const float at = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // The start point is at most 0.5, and one frame adds (1/60) / 2 = 1/120 of the loop; the limit
    // of about 0.517 leaves as much again for rounding.
    EXPECT_LE(at, 0.5f + 1.0f / 60.0f);
    earliest = std::min(earliest, at);
    latest = std::max(latest, at);
  }
  EXPECT_TRUE(seen[1] && seen[2]);
  // A tenth of the 2 s loop is 0.2 s between the earliest and the latest tree.
  EXPECT_GT(latest - earliest, 0.1f);  // neighbours do not move in step
}

TEST_F(StagingBehavioursTest, TheKeyAPlaysTheFortsRiddleDoneAndNoOtherKeyDoes) {
  BuildWith(R"(, {"name": "Fort", "components": [{"type": "Animator", "controller": "animators/Staged"}, {"type": "FortEpic"}]})");
  auto* animator = On<engine::Animator>("Fort");
  // B goes first, while the fort is still in its default state; once A has played, "shut" could no
  // longer show that B did nothing.
  testsupport::ScriptKeyNextFrame(world->world, world->backend, "key", "B");
  world->Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("shut"));
  testsupport::ScriptKeyNextFrame(world->world, world->backend, "key", "A");
  world->Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("riddle done"));
}

TEST_F(StagingBehavioursTest, ALineFollowsItsTwoPointsAndOneWithoutALineSwitchesItselfOff) {
  // The points refer to objects by id, not by name. Both editors get the same two points, so the
  // missing LineRenderer is the only difference that can switch the loose end off.
  BuildWith(R"(, {"id": "from", "name": "From", "position": [1, 2]}, {"id": "to", "name": "To", "position": [4, -1]},
      {"name": "Rope", "components": [{"type": "LineRenderer"}, {"type": "LineRendererEditor", "point0": "#from", "point1": "#to"}]},
      {"name": "Loose end", "components": [{"type": "LineRendererEditor", "point0": "#from", "point1": "#to"}]})");
  auto* line = On<engine::LineRenderer>("Rope");
  // Positions 0 and 1 are read next, so the count is settled first. The test has stepped no frame
  // of its own yet: the line must already lie on its points.
  ASSERT_EQ(line->PositionCount(), 2);
  EXPECT_FLOAT_EQ(line->GetPosition(0).x, 1.0f);
  EXPECT_FLOAT_EQ(line->GetPosition(1).y, -1.0f);
  // Only the end point moves, and the line catches up when a frame runs, not at the SetPosition
  // call.
  world->world.Find("To")->GetTransform().SetPosition({5.0f, 3.0f, 0.0f});
  world->Frames(1);
  EXPECT_FLOAT_EQ(line->GetPosition(1).x, 5.0f);
  EXPECT_FLOAT_EQ(line->GetPosition(1).y, 3.0f);
  EXPECT_FALSE(On<Level::Scripting::LineRendererEditor>("Loose end")->Enabled());
}

TEST_F(StagingBehavioursTest, WithoutALevelNumberAMaskSwitcherLeavesItsSpriteIgnoringMasks) {
  // The sprite starts as visible inside a mask, so finding None afterwards proves that the
  // switcher wrote it.
  BuildWith(R"(, {"name": "Planks", "components": [{"type": "SpriteRenderer", "maskInteraction": "VisibleInsideMask"},
      {"type": "MaskSwitcher", "nums": [20]}]})");
  world->Frames(1);
  EXPECT_EQ(On<engine::SpriteRenderer>("Planks")->MaskInteraction(), engine::SpriteMaskInteraction::None);
}

// These tests read the content of the source tree itself, so editing the scene of Level 19 or 20
// can change their outcome.
const std::filesystem::path kStagingShipped = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

// The planks lie over the sinkhole of Level 20 only: there they go under the pit's mask.
TEST(ShippedStagingTest, TheMaskSwitcherMasksItsSpriteOnTheLevelsItNames) {
  // A listed level, a level with only its neighbours listed, and an unlisted level. The second row
  // shows that numbers match exactly: 20 lies between 19 and 21 and still gets no mask.
  const struct {
    const char* scene;
    std::vector<int> nums;
    engine::SpriteMaskInteraction expected;
  } cases[] = {{"Level 20", {20}, engine::SpriteMaskInteraction::VisibleOutsideMask},
               {"Level 20", {19, 21}, engine::SpriteMaskInteraction::None},
               {"Level 19", {20}, engine::SpriteMaskInteraction::None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.nums.front()));
    // Each case has a world of its own, so no probe or scene carries over from the one before.
    gameleveltest::GameLevelWorld run(kStagingShipped, 1, 0.05);
    ASSERT_TRUE(run.loaded && run.world.LoadSceneNow(c.scene));
    engine::SceneObject* probe = run.world.CreateObject("Probe");
    // The sprite is in place before the switcher that acts on it, and the numbers are set before
    // the world steps.
    auto* sprite = probe->AddComponent<engine::SpriteRenderer>();
    auto* switcher = probe->AddComponent<Level::Scripting::MaskSwitcher>();
    switcher->SetNums(c.nums);
    run.world.Step();
    run.world.Step();
    EXPECT_EQ(sprite->MaskInteraction(), c.expected);
  }
}

TEST(ShippedStagingTest, TheOldFortsLightsAreOffAndItsCameraGradesThePicture) {
  gameleveltest::GameLevelWorld run(kStagingShipped, 1, 0.05);
  ASSERT_TRUE(run.loaded && run.world.LoadSceneNow("Level 20"));
  run.world.Step();
  // Inactive lights count too, and a failure prints the name of the light left on.
  for (auto* light : run.world.FindObjectsOfType<engine::Light2D>(true)) EXPECT_FALSE(light->Enabled()) << light->GetSceneObject().Name();
  EXPECT_TRUE(engine::Camera::Main()->PostProcessing());
  // Here the planks are the scene's own object with its shipped setup, not a probe given its
  // numbers by the test.
  EXPECT_EQ(run.world.Find("Planks")->GetComponent<engine::SpriteRenderer>()->MaskInteraction(),
            engine::SpriteMaskInteraction::VisibleOutsideMask);
}

}  // namespace
