/*
 * Tests where canvas elements end up on the screen, in which order they are drawn and whether
 * clicks land on them. Each test builds a UiScene, places elements by anchor, offset and size, and
 * steps the world so that layout runs. Results are read from the world rectangles, from click
 * counters fed by scripted pointer input, or from the fills a RecordingDrawContext collects.
 * Screen positions have their origin at the bottom left, with y going up.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"
#include "engine/ui/RecordingDrawContext.h"

namespace {

using namespace engine;
using namespace engine::ui;

TEST(CanvasTest, TheReferenceResolutionIsScaledToFitTheScreen) {
  struct Case {
    int width;
    int height;
    float scale;
    Vector2 size;
  };
  // The scale is the smaller of width / 1920 and height / 1080, and the canvas size is the screen
  // divided by it. For 1024x768 the ratios are 0.533 and 0.711, so the width decides and the
  // height becomes 768 / 0.533 = 1440 units. For 2560x1080 the height decides and the width stays
  // 2560.
  for (const Case& c : {Case{1920, 1080, 1.0f, {1920, 1080}}, Case{1280, 720, 2.0f / 3.0f, {1920, 1080}},
                        Case{2560, 1080, 1.0f, {2560, 1080}}, Case{1024, 768, 1024.0f / 1920.0f, {1920, 1440}}}) {
    uitest::UiScene scene(c.width, c.height);
    scene.world.Step();
    EXPECT_FLOAT_EQ(scene.canvas->ScaleFactor(), c.scale) << c.width << "x" << c.height;
    EXPECT_NEAR(scene.canvas->Size().x, c.size.x, 0.01f);
    EXPECT_NEAR(scene.canvas->Size().y, c.size.y, 0.01f);
  }
}

TEST(CanvasTest, AnchoredElementsKeepTheirPlaceAndAreHitAtAnotherResolution) {
  uitest::UiScene scene(1280, 720);
  // A 150x60 button 20 units in from the top-right corner.
  SceneObject* corner = scene.Element("Pause", nullptr, {1, 1}, {-95, -50}, {150, 60});
  corner->AddComponent<ui::Image>();
  int clicks = 0;
  corner->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
  scene.world.Step();
  // 2/3 of a pixel per unit: the button spans x 1166.67..1266.67 and y 646.67..686.67.
  const Rect r = RectTransform::Of(*corner).WorldRect();
  EXPECT_NEAR(r.x, 1280 - 20 * 2.0f / 3.0f - 100, 0.01f);
  EXPECT_NEAR(r.y + r.height, 720 - 20 * 2.0f / 3.0f, 0.01f);
  EXPECT_NEAR(r.width, 100, 0.01f);
  scene.Run(R"([{"frame": 1, "click": [1250, 680]}, {"frame": 3, "click": [1150, 680]}])", 5);
  // The first click is inside the button; the second, at x 1150, is left of its edge at 1166.67.
  EXPECT_EQ(clicks, 1);

  // The screen grows: the next frame's layout keeps the element at the corner.
  Screen::ReportSize(1920, 1080);
  scene.world.Step();
  const Rect big = RectTransform::Of(*corner).WorldRect();
  // At 1920x1080 a unit is one pixel, so the 20 unit margin puts the right edge at 1900.
  EXPECT_NEAR(big.x + big.width, 1900, 0.01f);
  EXPECT_NEAR(big.y + big.height, 1080 - 20, 0.01f);
  EXPECT_EQ(RectTransform::Of(*corner).AnchoredPosition(), (Vector2{-95, -50}));
}

TEST(CanvasTest, MovingTheTransformMovesTheAnchoredPosition) {
  uitest::UiScene scene;
  SceneObject* mark = scene.Element("Mark", nullptr, {0, 0}, {50, 50}, {10, 10});
  auto& rect = RectTransform::Of(*mark);
  scene.world.Step();
  EXPECT_EQ(mark->GetTransform().Position().XY(), (Vector2{50, 50}));
  mark->GetTransform().SetPosition({300, 200, 0});  // a screen point
  // The anchored position follows at once, before any layout; the step after it must not move the
  // element back.
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{300, 200}));
  scene.world.Step();
  EXPECT_EQ(mark->GetTransform().Position().XY(), (Vector2{300, 200}));
  rect.SetAnchors({1, 1}, {1, 1});  // keeps the anchored position: moves to the top right
  // Measured from the top-right corner, the same offset gives 1920 + 300 and 1080 + 200, again
  // without waiting for a step.
  EXPECT_EQ(mark->GetTransform().Position().XY(), (Vector2{2220, 1280}));
}

TEST(CanvasTest, CanvasesDrawByOrderAndChildrenOverParents) {
  uitest::UiScene scene;
  SceneObject* back = scene.Element("Back", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 100});
  back->AddComponent<ui::Image>()->SetColor({1, 0, 0, 1});
  SceneObject* front = scene.Element("Front", back, {0.5f, 0.5f}, {0, 0}, {50, 50});
  front->AddComponent<ui::Image>()->SetColor({0, 1, 0, 1});
  SceneObject* lower = scene.world.CreateObject("Lower");
  // This canvas is created last but has the lower order, so its blue fill must come first.
  lower->AddComponent<Canvas>()->SetSortingOrder(-1);
  SceneObject* under = scene.Element("Under", lower, {0.5f, 0.5f}, {0, 0}, {10, 10});
  under->AddComponent<ui::Image>()->SetColor({0, 0, 1, 1});
  scene.world.Step();
  uitest::RecordingDrawContext context;
  for (Canvas* canvas : Canvas::ScreenCanvases(scene.world)) canvas->Draw(context);
  auto fills = context.Of("fill");
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(fills[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(fills[2].color, (Color{0, 1, 0, 1}));
  // Corners 0 and 2 are opposite: the 50 unit square round the centre (960, 540) reaches 25 either
  // way.
  EXPECT_EQ(fills[2].quad[0], (Vector2{935, 515}));
  EXPECT_EQ(fills[2].quad[2], (Vector2{985, 565}));
}

}  // namespace

#include "engine/render/Camera.h"

namespace {

TEST(CanvasTest, AWorldSpaceCanvasIsDrawnAndHitThroughTheCamera) {
  uitest::UiScene scene;
  // A camera showing 10.8 world units of height: 100 pixels a unit, the origin in the middle.
  SceneObject* cameraObject = scene.world.CreateObject("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>()->SetOrthographicSize(5.4f);
  SceneObject* board = scene.world.CreateObject("Board");
  board->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  board->GetTransform().SetLocalPosition({1, 0, 0});
  board->GetTransform().SetLocalScale({0.01f, 0.01f, 1});  // one canvas unit a hundredth of a world unit
  // At the scale of 0.01 this is 2 by 1 world units, centred on the board's place at x = 1.
  RectTransform::Of(*board).SetSizeDelta({200, 100});
  SceneObject* sign = scene.Element("Sign", board, {0.5f, 0.5f}, {0, 0}, {200, 100});
  sign->AddComponent<ui::Image>();
  int clicks = 0;
  sign->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
  // The sign covers world x 0..2, y -0.5..0.5: screen x 960..1160, y 490..590.
  scene.Run(R"([{"frame": 1, "click": [1150, 580]}, {"frame": 3, "click": [940, 540]}])", 5);
  // The second click, at x 940, is 20 pixels left of the sign.
  EXPECT_EQ(clicks, 1);
  uitest::RecordingDrawContext context;
  // A world-space canvas is drawn with a camera, which turns its corners into the same screen
  // pixels the clicks were tested against.
  board->GetComponent<Canvas>()->Draw(context, *Camera::Main());
  auto fills = context.Of("fill");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_NEAR(fills[0].quad[0].x, 960, 0.01f);
  EXPECT_NEAR(fills[0].quad[0].y, 490, 0.01f);
  EXPECT_NEAR(fills[0].quad[2].x, 1160, 0.01f);
  EXPECT_NEAR(fills[0].quad[2].y, 590, 0.01f);
}

}  // namespace
