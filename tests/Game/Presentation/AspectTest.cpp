/*
 * Checks that screens wider than 16:9 get a centred 16:9 picture with bars left and right, and
 * that pointers and canvases follow that box. The fixture reports a screen size, puts the boxing
 * on a main camera and steps the world, since the viewport is read after a step. A second camera
 * behind the main one exists only while there are bars. The screen size is shared by the whole
 * process, so the fixture puts it back when a test ends.
 */
#include "Game/Presentation/Aspect.h"
#include "Game/Presentation/FixCamera.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using Presentation::Aspect;

// One screen and whether it should get bars. The name becomes part of the test's name, where
// Google Test allows only letters, digits and underscores, hence "21by9".
struct ScreenCase {
  const char* name;
  int width;
  int height;
  bool boxed;
};

// The level's camera with the boxing on it, on a screen of the case's size.
class AspectTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void Start(int width, int height) {
    engine::Screen::ReportSize(width, height);
    world.SetBackend(&backend);
    engine::SceneObject* object = world.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.4f);
    aspect = object->AddComponent<Aspect>();
  }
  // The world is shut down first, while its backend still exists. Then the shared screen size
  // returns to 1920 by 1080 for the tests that follow.
  ~AspectTest() override {
    world.Shutdown();
    engine::Screen::ReportSize(1920, 1080);
  }

  engine::HeadlessBackend backend;
  engine::World world;
  engine::Camera* camera = nullptr;
  Aspect* aspect = nullptr;
};

TEST_P(AspectTest, OnlyScreensWiderThanSixteenByNineAreBoxedWithBarsLeftAndRight) {
  const ScreenCase& c = GetParam();
  Start(c.width, c.height);
  world.Step();
  const engine::Rect v = camera->Viewport();
  // At 16:9 or narrower the picture fills the screen and no second camera is made.
  if (!c.boxed) {
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_FLOAT_EQ(v.width, 1.0f);
    EXPECT_FLOAT_EQ(v.height, 1.0f);
    EXPECT_EQ(Aspect::BackgroundCam(), nullptr);
    return;
  }
  const float a = static_cast<float>(c.width) / static_cast<float>(c.height);
  // For 2560 by 1080 the ratio is about 2.370, so the width is 1.778 / 2.370 = 0.75 and the left
  // edge (1 - 0.75) / 2 = 0.125.
  EXPECT_NEAR(v.width, Aspect::kDefaultRatio / a, 1e-5);
  EXPECT_NEAR(v.x, (1.0f - Aspect::kDefaultRatio / a) * 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(v.height, 1.0f);
  EXPECT_NEAR(camera->Aspect(), 16.0f / 9.0f, 1e-2);
  ASSERT_NE(Aspect::BackgroundCam(), nullptr);
  EXPECT_EQ(Aspect::BackgroundCam()->GetSceneObject().Name(), "BackgroundCam");
  EXPECT_FALSE(Aspect::BackgroundCam()->DrawsRenderables());
  // A depth this low draws the background before the other cameras, and it must not take over as
  // the main camera either.
  EXPECT_LT(Aspect::BackgroundCam()->Depth(), -2e9f);
  EXPECT_EQ(engine::Camera::Main(), camera);
}

INSTANTIATE_TEST_SUITE_P(Screens, AspectTest,
                         ::testing::Values(ScreenCase{"wide21by9", 2560, 1080, true},
                                           ScreenCase{"ultrawide", 3440, 1440, true},
                                           ScreenCase{"hd16by9", 1920, 1080, false},
                                           ScreenCase{"desk16by10", 1920, 1200, false},
                                           ScreenCase{"old4by3", 1024, 768, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reuses the set-up for plain tests. They have no parameter, so GetParam must not be called in
// them.
class AspectResizeTest : public AspectTest {};

TEST_F(AspectResizeTest, TheBoxFollowsTheWindowAndASizeWithoutHeightKeepsTheLastLayout) {
  Start(2560, 1080);
  world.Step();
  ASSERT_NE(Aspect::BackgroundCam(), nullptr);
  const engine::Rect boxed = camera->Viewport();
  // A height of 0 gives no ratio to work with, so the layout from before has to stay.
  engine::Screen::ReportSize(1280, 0);  // a minimised window
  world.Step();
  EXPECT_FLOAT_EQ(camera->Viewport().x, boxed.x);
  engine::Screen::ReportSize(1920, 1200);
  world.Step();
  EXPECT_FLOAT_EQ(camera->Viewport().width, 1.0f);
  world.Step();  // the bars' camera goes at the end of the frame
  EXPECT_EQ(Aspect::BackgroundCam(), nullptr);
}

TEST_F(AspectResizeTest, APointerIsMappedThroughTheBox) {
  Start(2560, 1080);
  world.Step();
  // 16:9 of 1080 is 1920 wide: bars of 320 pixels each side.
  EXPECT_EQ(Aspect::XOffset(), 320);
  EXPECT_EQ(Aspect::YOffset(), 0);
  EXPECT_EQ(Aspect::ScreenWidth(), 1920);
  EXPECT_EQ(Aspect::ScreenHeight(), 1080);
  world.GetInput().mousePosition = {1280, 540};
  // Measured from the box's left edge: 1280 - 320 = 960, the middle of 1920.
  EXPECT_FLOAT_EQ(Aspect::MousePosition().x, 960.0f);
  // This one stays in screen pixels but is held to the box: 100 lies in the left bar and becomes
  // 320, and 2500 lies in the right bar and becomes 320 + 1920 = 2240.
  EXPECT_FLOAT_EQ(Aspect::GuiMousePosition({100, 540}).x, 320.0f);
  EXPECT_FLOAT_EQ(Aspect::GuiMousePosition({2500, 540}).x, 2240.0f);
  // The screen's centre is the world's origin seen through the box.
  const engine::Vector3 centre = camera->ScreenToWorldPoint({1280, 540, 0});
  EXPECT_NEAR(centre.x, 0.0f, 1e-4);
  const engine::Vector3 edge = camera->ScreenToWorldPoint({320, 540, 0});
  // The box's left edge. The orthographic size 5.4 is half the visible height, so half the width
  // is 5.4 * 16 / 9 = 9.6.
  EXPECT_NEAR(edge.x, -9.6f, 1e-3);
}

}  // namespace

namespace {

TEST_F(AspectResizeTest, ACanvasBoundToTheCameraStaysInsideTheBox) {
  Start(2560, 1080);
  engine::SceneObject* ui = world.CreateObject("Level canvas");
  auto* canvas = ui->AddComponent<engine::ui::Canvas>();
  ui->AddComponent<Presentation::FixCamera>();
  engine::SceneObject* corner = world.CreateObject("Counter", ui);
  auto& rect = engine::ui::RectTransform::Of(*corner);
  // Anchors and pivot all sit at the top left, so with a zero offset the element's corner is
  // exactly the canvas's corner.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta({100, 50});
  rect.SetAnchoredPosition({0, 0});
  world.Step();
  // The layout is given the full screen size, so the narrower 1920 must come from the camera's
  // viewport.
  canvas->UpdateLayout({2560, 1080});
  // The top-left corner of the 16:9 box, not of the screen: the bar is 320 pixels wide.
  const engine::Rect r = rect.WorldRect();
  EXPECT_NEAR(r.x, 320.0f, 0.5f);
  // y grows upwards, so the top edge is y plus height, and it meets the top of the screen because
  // there are no bars above.
  EXPECT_NEAR(r.y + r.height, 1080.0f, 0.5f);
  EXPECT_NEAR(canvas->Size().x, 1920.0f, 0.5f);
  EXPECT_NEAR(canvas->ScaleFactor(), 1.0f, 1e-5);
}

}  // namespace
