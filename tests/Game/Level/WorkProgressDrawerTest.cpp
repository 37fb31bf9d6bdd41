/*
 * Drives a small HUD scene frame by frame and checks when the progress bar is shown, which object
 * it belongs to and how far it is filled. Each test builds its own HudWorld, then brings up work
 * either by an order or by a mouse event sent through the shared EventManager. Orders need a frame
 * to run before the bar is read, while the effect of a mouse event is read at once. Hovering
 * counts only after the level has started, so the hover tests first let 1.1 seconds pass.
 */
#include "Game/Level/WorkProgressDrawer.h"

#include <gtest/gtest.h>

#include "Game/Level/HudWorld.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"

namespace {

using hudtest::HudWorld;
using Level::WorkProgressDrawer;
using Vantor::Game::Level::LevelMouseEvent;
using Vantor::Game::Level::LevelMouseEventType;
using Vantor::Game::LevelObject::Components::Work::WorkComponent;

// Dereferences the lookup, so the scene must hold a WorkProgressDrawer on the object named
// WorkProgress.
WorkProgressDrawer& WorkProgressDrawerDrawer(const HudWorld& hud) { return *hud.ComponentOn<WorkProgressDrawer>("WorkProgress"); }

// Sends the event straight to the listeners with the object already chosen, so no pointer position
// or hit test takes part.
void Mouse(LevelMouseEventType type, Vantor::Game::LevelObject::LevelObject* over) {
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(LevelMouseEvent(type, over));
}

TEST(WorkProgressDrawerTest, TheBarFollowsTheWorkOfAnOrderedObjectUnderItsWorkPoint) {
  HudWorld hud;
  EXPECT_FALSE(WorkProgressDrawerDrawer(hud).Shown());
  ASSERT_NE(hud.Order("BuildMill", "Mill"), nullptr);
  hud.Frames(1);
  ASSERT_TRUE(WorkProgressDrawerDrawer(hud).Shown());
  EXPECT_EQ(WorkProgressDrawerDrawer(hud).CurrentLevelObject(), hud.LevelObject("Mill"));
  // One frame after the order no work has been done yet, so the fill is exactly zero.
  EXPECT_EQ(WorkProgressDrawerDrawer(hud).Fill(), 0.0f);
  // Under the work point at (6, 0): the camera at x = 7 shows 100 pixels per unit on 1920 x 1080.
  const engine::Vector3 at = hud.Object("Bar")->GetTransform().Position();
  // One unit left of the camera is 100 pixels left of the middle of the screen: 960 - 100 = 860.
  EXPECT_NEAR(at.x, 860.0f, 0.5f);
  EXPECT_NEAR(at.y, 500.0f, 0.5f);

  auto* work = hud.ComponentOn<WorkComponent>("Mill");
  int followed = 0;
  // Stops at 0.9, while the work is still running, because finishing it changes what the bar
  // shows. The cap of 600 frames turns work that never advances into a failure instead of an
  // endless loop.
  for (int frame = 0; frame < 600 && work->WorkProgress < 0.9f; ++frame) {
    hud.Frames(1);
    // Frames before the work begins are left out, as the fill would match there without proving
    // anything.
    if (work->WorkProgress > 0.0f) {
      ASSERT_TRUE(WorkProgressDrawerDrawer(hud).Shown());
      EXPECT_FLOAT_EQ(WorkProgressDrawerDrawer(hud).Fill(), work->WorkProgress);
      ++followed;
    }
  }
  // Without this count the loop could pass having compared nothing.
  EXPECT_GT(followed, 10);
  // Built: the bar goes, and comes back for the painting that follows (one second of work).
  for (int frame = 0; frame < 120 && hud.LevelObject("Mill")->CurrentStateName() == "Site"; ++frame) hud.Frames(1);
  EXPECT_EQ(hud.LevelObject("Mill")->CurrentStateName(), "Built");
  // The bar is read one frame after the state change, when it has moved on to the next work.
  hud.Frames(1);
  EXPECT_TRUE(WorkProgressDrawerDrawer(hud).Shown());
  // Zero shows that the fill started over and did not keep the nearly full value of the building
  // work.
  EXPECT_EQ(WorkProgressDrawerDrawer(hud).Fill(), 0.0f);
}

TEST(WorkProgressDrawerTest, WorkOfLessThanASecondShowsNoBar) {
  HudWorld hud;
  ASSERT_NE(hud.Order("ClearTree", "Tree"), nullptr);
  // The tree's object disappears once it is cleared, which ends the loop; the bar is checked on
  // every frame until then.
  for (int frame = 0; frame < 300 && hud.Object("Tree"); ++frame) {
    hud.Frames(1);
    ASSERT_FALSE(WorkProgressDrawerDrawer(hud).Shown()) << "frame " << frame;
  }
  // Shows that the bar in this same world can appear, so its absence above comes from the short
  // work.
  Mouse(LevelMouseEventType::MouseOver, hud.LevelObject("Shrine"));
  EXPECT_TRUE(WorkProgressDrawerDrawer(hud).Shown());  // a second of work is enough
}

TEST(WorkProgressDrawerTest, CancellingTheTaskHidesTheBar) {
  HudWorld hud;
  auto* task = hud.Order("BuildMill", "Mill");
  hud.Frames(1);
  ASSERT_TRUE(WorkProgressDrawerDrawer(hud).Shown());
  Vantor::Game::TaskManagement::TaskManager::Instance()->CancelTask(*task);
  // No frame runs in between: cancelling itself must hide the bar.
  EXPECT_FALSE(WorkProgressDrawerDrawer(hud).Shown());
}

TEST(WorkProgressDrawerTest, BeforePlayStartsHoveringAndClickingShowNoBar) {
  HudWorld hud;
  ASSERT_FALSE(hud.GameLevel()->Started());
  Mouse(LevelMouseEventType::MouseOver, hud.LevelObject("Mill"));
  Mouse(LevelMouseEventType::MouseDown, hud.LevelObject("Mill"));
  // Down and up on the same object make a full click, so both hovering and clicking are tried
  // before the start.
  Mouse(LevelMouseEventType::MouseUp, hud.LevelObject("Mill"));
  hud.Frames(2);
  EXPECT_FALSE(WorkProgressDrawerDrawer(hud).Shown());
  hud.Seconds(1.1);
  ASSERT_TRUE(hud.GameLevel()->Started());
  // The earlier hover is not remembered when play starts; it takes a new MouseOver to show the
  // bar.
  EXPECT_FALSE(WorkProgressDrawerDrawer(hud).Shown());
  Mouse(LevelMouseEventType::MouseOver, hud.LevelObject("Mill"));
  EXPECT_TRUE(WorkProgressDrawerDrawer(hud).Shown());
}

TEST(WorkProgressDrawerTest, HoveringAnObjectAtWorkShowsTheBarUntilThePointerLeaves) {
  HudWorld hud;
  hud.Seconds(1.1);  // play has begun
  Mouse(LevelMouseEventType::MouseOver, hud.LevelObject("Mill"));
  EXPECT_TRUE(WorkProgressDrawerDrawer(hud).Shown());
  EXPECT_EQ(WorkProgressDrawerDrawer(hud).CurrentLevelObject(), hud.LevelObject("Mill"));
  // Shown, it stays with its object when the pointer passes over another.
  Mouse(LevelMouseEventType::MouseOver, hud.LevelObject("Shrine"));
  EXPECT_EQ(WorkProgressDrawerDrawer(hud).CurrentLevelObject(), hud.LevelObject("Mill"));
  // The bar has to be hidden before the next checks, since a shown bar ignores other objects and
  // would hide what hovering them does.
  Mouse(LevelMouseEventType::MouseOut, hud.LevelObject("Mill"));
  EXPECT_FALSE(WorkProgressDrawerDrawer(hud).Shown());
  // Half a second of work to clear the tree: no bar; a worker has no work component: none either.
  Mouse(LevelMouseEventType::MouseOver, hud.LevelObject("Tree"));
  EXPECT_FALSE(WorkProgressDrawerDrawer(hud).Shown());
  Mouse(LevelMouseEventType::MouseOver, hud.LevelObject("Worker 1"));
  EXPECT_FALSE(WorkProgressDrawerDrawer(hud).Shown());
}

// An orchard whose trees bear every two seconds, with nothing to work on.
const char* const kOrchard = R"(, {"name": "Orchard", "position": [10, 3], "components": [
    {"type": "LevelObject", "currentStateName": "Bearing", "states": [{"name": "Bearing"}]},
    {"type": "ObjectProducerComponent", "componentStates": [
      {"levelObjectStatesList": ["Bearing"], "stateType": "ContinuousProducingWithoutWaitGathering", "time": 2}]}]})";

TEST(WorkProgressDrawerTest, HoveringAProducingObjectShowsItsCycleUntilItHasProduced) {
  using Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent;
  // The fragment opens with a comma because it continues a list that already holds an object.
  HudWorld hud(kOrchard);
  auto* producer = hud.ComponentOn<ObjectProducerComponent>("Orchard");
  ASSERT_NE(producer, nullptr);
  hud.Seconds(1.1);  // play has begun
  // Waits for about 0.4 of the 2 seconds, so that the fill compared below is clearly above zero.
  for (int frame = 0; frame < 600 && producer->Progress() < 0.2f; ++frame) hud.Frames(1);
  ASSERT_TRUE(producer->Active());
  Mouse(LevelMouseEventType::MouseOver, hud.LevelObject("Orchard"));
  ASSERT_TRUE(WorkProgressDrawerDrawer(hud).Shown());
  EXPECT_FLOAT_EQ(WorkProgressDrawerDrawer(hud).Fill(), producer->Progress());
  float last = WorkProgressDrawerDrawer(hud).Fill();
  // No further mouse event is sent: the bar has to follow the producer by itself.
  for (int frame = 0; frame < 600 && producer->Progress() < 0.8f; ++frame) hud.Frames(1);
  EXPECT_GT(WorkProgressDrawerDrawer(hud).Fill(), last);
  EXPECT_FLOAT_EQ(WorkProgressDrawerDrawer(hud).Fill(), producer->Progress());
  // The cycle ends: produced, the bar goes.
  for (int frame = 0; frame < 600 && producer->Progress() >= 0.5f; ++frame) hud.Frames(1);
  // Progress was at least 0.8 before the last loop and falls below 0.5 only by starting over, so a
  // cycle has ended here.
  EXPECT_FALSE(WorkProgressDrawerDrawer(hud).Shown());
}

}  // namespace
