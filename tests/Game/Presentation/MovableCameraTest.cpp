/*
 * Drives the camera's pan and zoom through a world stepped frame by frame on a headless backend,
 * and reads the result from the camera's size and position. The component ignores zooming until it
 * has taken its start view, so the tests run four frames before they use it. Most then zoom in
 * three times, to size 4.8, because at the start size the view fills its area and cannot move.
 * Input comes either as direct calls or as scripted pointer and key events that the next frame
 * picks up.
 */
#include "Game/Presentation/MovableCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/ScriptedInput.h"

namespace {

using Presentation::MovableCamera;

// A 1920x1080 screen and the level's camera (size 5.4 at the origin) with the pan and zoom on it.
class MovableCameraTest : public ::testing::Test {
 protected:
  // With no border points the component takes the start view as its area; points passed here
  // replace that. They are set before the first frame, ahead of the start view being taken.
  explicit MovableCameraTest(std::vector<engine::Vector2> borders = {}) {
    // The screen's shape gives the camera its width: 5.4 × 16 / 9 = 9.6 units to each side of the
    // centre.
    engine::Screen::ReportSize(1920, 1080);
    world.SetBackend(&backend);
    engine::SceneObject* object = world.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    object->GetTransform().SetPosition({0, 0, -10});
    camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.4f);
    movable = object->AddComponent<MovableCamera>();
    if (!borders.empty()) movable->SetBorderPoints(std::move(borders));
  }
  // Runs before the members are destroyed, so the backend still exists while the world shuts down.
  ~MovableCameraTest() override { world.Shutdown(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }
  float X() const { return camera->GetTransform().Position().x; }
  float Y() const { return camera->GetTransform().Position().y; }

  // Declared before the world, which holds a pointer to it, and so destroyed after it.
  engine::HeadlessBackend backend;
  engine::World world;
  engine::Camera* camera = nullptr;
  MovableCamera* movable = nullptr;
};

TEST_F(MovableCameraTest, TheStartViewIsTakenAfterThreeFramesAndBoundsTheArea) {
  Frames(2);
  EXPECT_FALSE(movable->IsInited());
  // Comes too early, so the size must stay at 5.4.
  movable->ZoomIn();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
  Frames(2);
  ASSERT_TRUE(movable->IsInited());
  EXPECT_FLOAT_EQ(movable->StartSize(), 5.4f);
  // Corner 0 is the top right and corner 2 the bottom left of the start view.
  const auto& b = movable->BorderPoints();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_NEAR(b[0].x, 9.6f, 1e-4);
  EXPECT_NEAR(b[0].y, 5.4f, 1e-4);
  EXPECT_NEAR(b[2].x, -9.6f, 1e-4);
  EXPECT_NEAR(b[2].y, -5.4f, 1e-4);
}

TEST_F(MovableCameraTest, ZoomGoesInStepsOfAFifthBetweenFourAndFivePointThree) {
  Frames(4);
  movable->ZoomOut();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);  // 5.6 is above 5.3
  std::vector<float> sizes;
  for (int i = 0; i < 10; ++i) {
    movable->ZoomIn();
    sizes.push_back(camera->OrthographicSize());
  }
  EXPECT_NEAR(sizes.front(), 5.2f, 1e-4);
  EXPECT_NEAR(camera->OrthographicSize(), 4.0f, 1e-3);
  // From 5.4 to 4.0 is 1.4, or seven steps of 0.2.
  EXPECT_NEAR(sizes[6], 4.0f, 1e-3);  // seven steps, then no further
  for (int i = 0; i < 10; ++i) movable->ZoomOut();
  EXPECT_NEAR(camera->OrthographicSize(), 5.2f, 1e-3);  // stops below the start size
}

TEST_F(MovableCameraTest, PanningIsImpossibleUntilThePlayerZoomsIn) {
  Frames(4);
  movable->MoveRight();
  movable->MoveUp();
  movable->AddUIDragDelta({30, 30});
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  for (int i = 0; i < 3; ++i) movable->ZoomIn();  // 4.8: 0.6 free above and below
  const float h = camera->OrthographicSize();
  // At size 4.8 the half width is 8.533, which leaves 9.6 - 8.533 = 1.067 units free on each side.
  const float w = h * 16.0f / 9.0f;
  for (int i = 0; i < 20; ++i) movable->MoveUp();
  // A move that would cross the limit is not made: the view ends within one step of the edge.
  EXPECT_LE(Y() + h, 5.4f + 1e-4f);
  EXPECT_GT(Y() + h, 5.3f);
  for (int i = 0; i < 40; ++i) movable->MoveLeft();
  EXPECT_GE(X() - w, -9.6f - 1e-4f);
  EXPECT_LT(X() - w, -9.5f);
}

TEST_F(MovableCameraTest, ADragOfTwoPixelsEachWayMovesAndOneDoesNot) {
  Frames(4);
  for (int i = 0; i < 3; ++i) movable->ZoomIn();
  movable->AddUIDragDelta({1, 1});
  EXPECT_FLOAT_EQ(X(), 0.0f);
  // A pixel counts for 0.01 units, so two pixels give 0.02.
  movable->AddUIDragDelta({2, 2});
  EXPECT_NEAR(X(), 0.02f, 1e-5);
  EXPECT_NEAR(Y(), 0.02f, 1e-5);
  // The part that would leave the area is dropped; the other still moves.
  movable->AddUIDragDelta({0, 500});
  EXPECT_NEAR(Y(), 0.02f, 1e-5);
}

TEST_F(MovableCameraTest, AZoomOutNearTheEdgeNudgesTheViewBackTowardsTheArea) {
  Frames(4);
  for (int i = 0; i < 3; ++i) movable->ZoomIn();
  for (int i = 0; i < 20; ++i) movable->MoveUp();
  const float before = Y();
  movable->ZoomOut();
  // The view stands more than 0.5 up and size 5.0 leaves only 0.4 free, yet one zoom moves it back
  // by a single step of 0.1, not straight to the limit.
  EXPECT_NEAR(Y(), before - 0.1f, 1e-4);
}

TEST_F(MovableCameraTest, RightOrMiddleDragPansWithThePointerTheLeftButtonDoesNot) {
  Frames(4);
  for (int i = 0; i < 3; ++i) movable->ZoomIn();
  auto drag = [&](int button, engine::Vector2 from, engine::Vector2 to) {
    // Move and press share a frame so that the button goes down at the starting point. The second
    // move gets a frame of its own, while the button is held, and the release follows in another.
    testsupport::ScriptNextFrame(world, backend, "move", from);
    testsupport::ScriptNextFrame(world, backend, "press", from, button);
    Frames(1);
    testsupport::ScriptNextFrame(world, backend, "move", to);
    Frames(1);
    testsupport::ScriptNextFrame(world, backend, "release", to, button);
    Frames(1);
  };
  drag(0, {900, 500}, {960, 500});
  EXPECT_FLOAT_EQ(X(), 0.0f);
  // 60 pixels right at 4.8 × 2 / 1080 units a pixel: the view goes 0.533 left (it follows the pointer).
  drag(1, {900, 500}, {960, 500});
  EXPECT_NEAR(X(), -60.0f * 9.6f / 1080.0f, 1e-3);
  // The same 60 pixels back with the other button must cancel the first pan.
  drag(2, {960, 500}, {900, 500});
  EXPECT_NEAR(X(), 0.0f, 1e-3);
}

TEST_F(MovableCameraTest, KeysZoomAndMoveOnlyOnceStarted) {
  testsupport::ScriptKeyNextFrame(world, backend, "key", "Keypad +");
  Frames(1);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
  Frames(3);
  testsupport::ScriptKeyNextFrame(world, backend, "keyDown", "Keypad +");
  Frames(3);
  // The frame of the release does not zoom: three steps of 0.2 take 5.4 to 4.8, a fourth would
  // give 4.6.
  testsupport::ScriptKeyNextFrame(world, backend, "keyUp", "Keypad +");
  Frames(1);
  EXPECT_NEAR(camera->OrthographicSize(), 4.8f, 1e-3);  // held for three frames
  testsupport::ScriptKeyNextFrame(world, backend, "key", "Right");
  Frames(2);
  EXPECT_NEAR(X(), 0.1f, 1e-4);
}

TEST_F(MovableCameraTest, ResetGoesBackToTheStartView) {
  Frames(4);
  for (int i = 0; i < 3; ++i) movable->ZoomIn();
  movable->MoveUp();
  movable->Reset();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
}

// A level larger than a screen authors its area: the view pans across it from the start.
class MovableCameraLargeLevelTest : public MovableCameraTest {
 protected:
  MovableCameraLargeLevelTest() : MovableCameraTest({{14, 7}, {-14, 7}, {-14, -7}, {14, -7}}) {}
};

TEST_F(MovableCameraLargeLevelTest, AnAuthoredAreaIsKeptAndPanningWorksAtOnce) {
  Frames(4);
  ASSERT_TRUE(movable->IsInited());
  EXPECT_FLOAT_EQ(movable->BorderPoints()[0].x, 14.0f);
  // The right edge starts at 9.6 and has 4.4 units to go, about 44 steps of 0.1, so 100 calls are
  // sure to reach the limit.
  for (int i = 0; i < 100; ++i) movable->MoveRight();
  EXPECT_LE(X() + 9.6f, 14.0f + 1e-4f);
  EXPECT_GT(X() + 9.6f, 13.9f);
  testsupport::ScriptKeyNextFrame(world, backend, "key", "P");
  Frames(2);
  EXPECT_FLOAT_EQ(movable->BorderPoints()[0].x, 14.0f);
}

}  // namespace
