/*
 * Checks the camera's mapping between world and screen, its aspect, the choice of the main camera
 * and the limit on its size. The mapping depends on the process-wide screen size, so tests that
 * need a known one hold a ScreenSize for their duration. Each test builds its own world and shuts
 * it down at the end.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/Screen.h"

namespace {

// Reports a screen size and puts the earlier one back when it goes out of scope. The old values
// are read in the initialiser list, before the body overwrites them.
struct ScreenSize {
  ScreenSize(int w, int h) : oldW(engine::Screen::Width()), oldH(engine::Screen::Height()) {
    engine::Screen::ReportSize(w, h);
  }
  ~ScreenSize() { engine::Screen::ReportSize(oldW, oldH); }
  int oldW;
  int oldH;
};

// One pair of matching points. The z of the screen point is the distance in front of the camera: a
// camera at z -10 sees a world point at z 0 with 10.
struct PointCase {
  const char* what;
  engine::Vector3 cameraPosition;
  float size;
  engine::Rect viewport;
  engine::Vector3 world;
  engine::Vector3 screen;
};

class CameraPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(CameraPointTest, WorldAndScreenPointsMapBothWays) {
  ScreenSize screen(1920, 1080);
  engine::World world;
  auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
  const PointCase& c = GetParam();
  camera->GetTransform().SetPosition(c.cameraPosition);
  camera->SetOrthographicSize(c.size);
  camera->SetViewport(c.viewport);
  const engine::Vector3 s = camera->WorldToScreenPoint(c.world);
  EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.what;
  EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.what;
  EXPECT_NEAR(s.z, c.screen.z, 1e-3) << c.what;
  // Starts from the expected screen point, not from the computed s, so an error in one direction
  // cannot cancel out in the other.
  const engine::Vector3 back = camera->ScreenToWorldPoint(c.screen);
  EXPECT_NEAR(back.x, c.world.x, 1e-3) << c.what;
  EXPECT_NEAR(back.y, c.world.y, 1e-3) << c.what;
  EXPECT_NEAR(back.z, c.world.z, 1e-3) << c.what;
  world.Shutdown();
}

// At size 5.4 on 1920x1080 the half width is 5.4 * 16 / 9 = 9.6 units. The boxed viewport covers x
// from 480 to 1440, with its centre at 960. Its 1080 pixels of height show 10 units, or 108 pixels
// per unit, so 5 units are 540 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraPointTest,
    ::testing::Values(
        PointCase{"the camera's position is the screen's centre", {2, 3, -10}, 5.4f, {0, 0, 1, 1}, {2, 3, 0}, {960, 540, 10}},
        PointCase{"the top edge is the orthographic size above", {0, 0, -10}, 5.4f, {0, 0, 1, 1}, {0, 5.4f, 0}, {960, 1080, 10}},
        PointCase{"width follows the aspect (16:9)", {0, 0, -10}, 5.4f, {0, 0, 1, 1}, {-9.6f, -5.4f, 0}, {0, 0, 10}},
        PointCase{"a boxed viewport maps into its own part", {0, 0, 0}, 5.0f, {0.25f, 0, 0.5f, 1}, {0, 0, 0}, {960, 540, 0}},
        PointCase{"a boxed viewport's scale follows its height", {0, 0, 0}, 5.0f, {0.25f, 0, 0.5f, 1}, {5, 5, 0}, {960 + 540, 1080, 0}}));

TEST(CameraTest, AspectIsThatOfItsViewport) {
  ScreenSize screen(1920, 1080);
  engine::World world;
  auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
  EXPECT_NEAR(camera->Aspect(), 16.0f / 9.0f, 1e-5);
  // Three quarters of 1920 are 1440 pixels, and 1440 / 1080 is 4 / 3.
  camera->SetViewport({0.125f, 0, 0.75f, 1});
  EXPECT_NEAR(camera->Aspect(), 4.0f / 3.0f, 1e-5);
  world.Shutdown();
}

TEST(CameraTest, MainIsTheEnabledMainCameraElseTheFirstEnabled) {
  engine::World world;
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  auto* first = world.CreateObject("First")->AddComponent<engine::Camera>();
  auto* tagged = world.CreateObject("Tagged")->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), first);
  // The tag outranks creation order, though only while its camera is enabled, as the next step
  // shows.
  tagged->GetSceneObject().SetTag("MainCamera");
  EXPECT_EQ(engine::Camera::Main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(engine::Camera::Main(), first);
  first->GetSceneObject().SetActive(false);
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  world.Shutdown();
}

TEST(CameraTest, OrthographicSizeMustBePositive) {
  engine::World world;
  auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
  EXPECT_THROW(camera->SetOrthographicSize(0), std::invalid_argument);
  // The rejected call must leave the size as it was, here the default of 5.
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f);
  world.Shutdown();
}

}  // namespace
