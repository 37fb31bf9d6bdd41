/*
 * Checks what components show on screen or hand to the animator: directions, tints, river flow,
 * labels and sprites caught by holes and bubbles. Each test writes its objects as scene text,
 * builds the level from it, in some cases calls a component or changes a state or a resource, and
 * reads the result mostly from the renderer, animator or text. Where a component works in its
 * frame or fixed step, the test lets time run before it looks; other results are read straight
 * after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Level/Scripting/HolableUnit.h"
#include "Game/Level/Scripting/LevelObjectView.h"
#include "Game/Level/Scripting/RiverAnimator.h"
#include "Game/Level/Scripting/SequenceSelector.h"
#include "Game/Level/Scripting/TreeShader.h"
#include "Vantor/Game/Sorting/SimpleYSorter.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

// The controller has one looping state, so the tests read the parameters the components write and
// not a change of animation.
const char* kPresentationAssets = R"([
  {"id": "animators/Plain", "type": "AnimatorController",
   "parameters": [{"name": "Direction", "type": "Float"}, {"name": "Move", "type": "Float"}], "layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true}]}]}
])";

class PresentationBehavioursTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  void BuildWith(const std::string& objects) { Build(objects, kPresentationAssets); }
  template <class T>
  T* On(const std::string& name) const {
    return Component<T>(name);
  }
};

TEST_F(PresentationBehavioursTest, DirectionsOutsideOneToEightAreReportedAndStillPassedToTheAnimator) {
  const struct {
    int direction;
    bool reported;
  } cases[] = {{3, false}, {8, false}, {0, true}, {9, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    // The error count is shared by all cases, so each compares it with the count taken before its
    // own build; this catches an error logged either while building or in the first frame.
    const int errors = engine::Log::ErrorCount();
    BuildWith(R"(, {"name": "Walker", "components": [{"type": "Animator", "controller": "animators/Plain"},
        {"type": "SequenceSelector", "direction": )" + std::to_string(c.direction) + "}]}");
    world->Frames(1);
    EXPECT_EQ(engine::Log::ErrorCount() > errors, c.reported);
    if (c.reported) {
      EXPECT_EQ(engine::Log::LastError(), "Incorrect animation direction on Walker");
    }
    // A bad direction is not clamped: 0 and 9 reach the animator as they are.
    EXPECT_EQ(On<engine::Animator>("Walker")->GetFloat("Direction"), static_cast<float>(c.direction));
  }
}

TEST_F(PresentationBehavioursTest, MakersObjectsHideRollingButtonsAlternateAndAViewShowsTheStateName) {
  BuildWith(R"(, {"name": "Marker", "components": [{"type": "DeveloperObject"}]},
      {"name": "Rollers", "components": [{"type": "Animator", "controller": "animators/Plain"}, {"type": "RollingButtons"}]},
      {"id": "gate", "name": "Gate", "components": [{"type": "LevelObject", "currentStateName": "Shut", "states": [{"name": "Shut"}, {"name": "Open"}]}]},
      {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "LevelObjectView", "levelObject": "#gate/LevelObject"}]})");
  world->Frames(1);
  EXPECT_FALSE(world->Object("Marker")->ActiveSelf());
  auto* rollers = On<Level::Scripting::RollingButtons>("Rollers");
  // The sign turns with each call, beginning at 1, and the parameter is set within the call, as no
  // frame runs between.
  for (float move : {1.0f, -1.0f, 1.0f}) {
    rollers->Roll();
    EXPECT_EQ(On<engine::Animator>("Rollers")->GetFloat("Move"), move);
  }
  Object("Gate")->SetCurrentStateName("Open");
  // The label follows the state change at once; no frame is needed.
  EXPECT_EQ(On<engine::ui::Text>("Label")->GetText(), "Open");
}

TEST_F(PresentationBehavioursTest, ATreeIsTintedByItsBlendsInTheMeasureOfTheirOpacities) {
  const struct {
    const char* fields;
    // Expected tint of a sprite that starts white. Half opacity goes half way: 1 + (0.5 - 1) × 0.5
    // = 0.75. Screening lightens, so white stays white.
    float r, g, b;
  } cases[] = {{R"("multiplyColor": [0.5, 1, 1, 1], "multiplyOpacity": 1)", 0.5f, 1, 1},
               {R"("multiplyColor": [0.5, 1, 1, 1], "multiplyOpacity": 0.5)", 0.75f, 1, 1},
               {R"("overwriteColor": [0, 0, 0, 1], "overwriteOpacity": 1)", 0, 0, 0},
               {R"("screenColor": [1, 0, 0, 1], "screenOpacity": 1)", 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    BuildWith(std::string(R"(, {"name": "Tree", "components": [{"type": "SpriteRenderer"}, {"type": "TreeShader", )") + c.fields + "}]}");
    const engine::Color tint = On<engine::SpriteRenderer>("Tree")->GetColor();
    EXPECT_NEAR(tint.r, c.r, 1e-4);
    EXPECT_NEAR(tint.g, c.g, 1e-4);
    EXPECT_NEAR(tint.b, c.b, 1e-4);
  }
}

TEST_F(PresentationBehavioursTest, ARiverBranchFillsOnItsResourcesChangeAndEmptiesWhenTheRiverIsSwitchedOff) {
  // Flows are numbered from 1 in the order of riverResources: wood drives flow 1 and stone flow 2,
  // whose number is also in the child Flow2 and the renderer value _Flow2.
  BuildWith(R"(, {"name": "River", "components": [{"type": "SpriteRenderer"},
      {"type": "RiverAnimator", "flowSpeed": 0.25, "riverResources": ["resources/Wood", "resources/Stone"]}],
      "children": [{"name": "Flow2", "components": [{"type": "SpriteRenderer"}]}]})");
  auto* river = On<Level::Scripting::RiverAnimator>("River");
  world->Level()->ModifyResourceCount(ResourceNamed("Stone"), 1.0f);
  world->Frames(1);  // a frame holds at least one fixed step
  EXPECT_GT(river->Flow(2), 0.0f);
  EXPECT_EQ(river->Flow(1), 0.0f);
  // The speed counts per fixed step, not per second: half a second at 0.25 per second would give
  // 0.125, while here the flow is already full.
  Seconds(0.5f);
  EXPECT_GE(river->Flow(2), 1.0f);
  // The last step starts below 1 and adds 0.25, so the flow ends below 1.25.
  EXPECT_LE(river->Flow(2), 1.25f);  // it stops at the first step reaching 1
  EXPECT_FLOAT_EQ(On<engine::SpriteRenderer>("River")->GetFloat("_Flow2"), river->Flow(2));
  EXPECT_FLOAT_EQ(On<engine::SpriteRenderer>("Flow2")->GetColor().a, 1.0f);
  river->SetEnabled(false);
  // Switching off clears the value within the call, before another frame.
  EXPECT_EQ(On<engine::SpriteRenderer>("River")->GetFloat("_Flow2"), 0.0f);
}

TEST_F(PresentationBehavioursTest, AHoleTakesEveryUnitsSpritesAndABubbleOnlyItsTargetThenDropsThemLastFirst) {
  // The text stops at the ID, so each unit below adds its own number and sprites and closes the
  // component.
  const std::string unit = R"({"type": "SimpleYSorter", "sortingLayer": "Units"}, {"type": "HolableUnit", "ID": )";
  BuildWith(R"(, {"name": "Hole", "components": [{"type": "SpriteRenderer", "sortingLayer": "Ground"}, {"type": "Hole", "myTransform": "#hole"}],
        "id": "hole"},
      {"name": "Bubble", "id": "bubble", "components": [{"type": "Bubble", "myTransform": "#bubble", "useOnlyTargerID": true, "targetID": 2,
        "childrensLayerName": "Effects"}]},
      {"name": "Unit 1", "components": [)" + unit + R"(1, "BodySprite": "#body1", "ShadowSprite": "#shadow1"}],
        "children": [{"id": "body1", "name": "Body 1", "components": [{"type": "SpriteRenderer", "sortingLayer": "Units"}]},
                     {"id": "shadow1", "name": "Shadow 1", "components": [{"type": "SpriteRenderer", "sortingLayer": "Units"}]}]},
      {"name": "Unit 2", "components": [)" + unit + R"(2, "BodySprite": "#body2", "ShadowSprite": "#shadow2"}],
        "children": [{"id": "body2", "name": "Body 2", "components": [{"type": "SpriteRenderer", "sortingLayer": "Units"}]},
                     {"id": "shadow2", "name": "Shadow 2", "components": [{"type": "SpriteRenderer", "sortingLayer": "Units"}]}]})");
  // The bubble goes first while both units are free: that unit 1 stays out shows the target ID at
  // work, and leaves its sprites for the hole.
  On<Level::Scripting::Bubble>("Bubble")->Fall();
  EXPECT_EQ(On<Level::Scripting::Bubble>("Bubble")->Caught(), 2u);
  EXPECT_TRUE(world->Object("Body 2")->GetTransform().IsChildOf(world->Object("Bubble")->GetTransform()));
  // The body sits one above its shadow, 11 over 10, so it is drawn on top of it.
  EXPECT_EQ(On<engine::SpriteRenderer>("Body 2")->SortingOrder(), 11);
  EXPECT_EQ(On<engine::SpriteRenderer>("Shadow 2")->SortingOrder(), 10);
  EXPECT_FALSE(world->Object("Body 1")->GetTransform().IsChildOf(world->Object("Bubble")->GetTransform()));
  On<Level::Scripting::Hole>("Hole")->Fall();
  EXPECT_TRUE(world->Object("Body 1")->GetTransform().IsChildOf(world->Object("Hole")->GetTransform()));
  // The hole's own sorting layer (the test project names no layers, so it is the default one).
  EXPECT_EQ(On<engine::SpriteRenderer>("Shadow 1")->SortingLayer(), On<engine::SpriteRenderer>("Hole")->SortingLayer());
  EXPECT_EQ(On<engine::SpriteRenderer>("Shadow 1")->SortingOrder(), 10);
  // What falls into a hole is drawn only outside the masks over its mouth.
  EXPECT_EQ(On<engine::SpriteRenderer>("Body 1")->MaskInteraction(), engine::SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(On<engine::SpriteRenderer>("Shadow 1")->MaskInteraction(), engine::SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_FALSE(world->Object("Unit 1")->GetComponent<Vantor::Game::Sorting::SimpleYSorter>()->Enabled());
  On<Level::Scripting::Bubble>("Bubble")->Drop();
  // Drop is given one frame before the count is read, so this does not show that it empties within
  // the call.
  world->Frames(1);
  EXPECT_EQ(On<Level::Scripting::Bubble>("Bubble")->Caught(), 0u);
}

}  // namespace
