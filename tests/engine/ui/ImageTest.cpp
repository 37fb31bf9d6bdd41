/*
 * Draws a filled UI image into a recording context and checks which part of its rectangle gets
 * painted, for linear fills, radial fills and a plain image. The fixture lays the scene out once.
 * Each test then changes the image's settings and calls Draw, which returns a fresh recording,
 * without stepping the world again.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiScene.h"
#include "engine/ui/RecordingDrawContext.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A 200x100 image from (860, 490) to (1060, 590).
class ImageTest : public ::testing::Test {
 protected:
  ImageTest() {
    image = scene.Element("Bar", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100})->AddComponent<ui::Image>();
    image->SetType(ImageType::Filled);
    // The rectangle has to be laid out before the first Draw, since the tests draw without
    // stepping.
    scene.world.Step();
  }
  uitest::RecordingDrawContext Draw() {
    uitest::RecordingDrawContext context;
    scene.canvas->Draw(context);
    return context;
  }

  uitest::UiScene scene;
  ui::Image* image = nullptr;
};

TEST_F(ImageTest, LinearFillsShowTheirShareFromTheirOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    Vector2 min;
    Vector2 max;
  };
  for (const Case& c : {Case{FillMethod::Horizontal, 0, {860, 490}, {910, 590}},
                        Case{FillMethod::Horizontal, 1, {1010, 490}, {1060, 590}},
                        Case{FillMethod::Vertical, 0, {860, 490}, {1060, 515}},
                        Case{FillMethod::Vertical, 1, {860, 565}, {1060, 590}}}) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    // A quarter of 200 px is 50 and of 100 px is 25, so Horizontal from origin 1 paints x
    // 1010..1060 and Vertical from origin 0 paints y 490..515.
    image->SetFillAmount(0.25f);
    auto fills = Draw().Of("fill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].quad[0], c.min);
    EXPECT_EQ(fills[0].quad[2], c.max);
  }
  // An empty fill makes no draw call at all, not even a quad of zero width; amounts above 1 are
  // clamped to 1.
  image->SetFillAmount(0.0f);
  EXPECT_TRUE(Draw().calls.empty());
  image->SetFillAmount(7.0f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(ImageTest, ARadialFillSweepsFromItsOriginClockwise) {
  image->SetFillMethod(FillMethod::Radial360);
  image->SetFillOrigin(2);  // from the top
  image->SetFillAmount(0.25f);
  struct Case {
    Vector2 point;  // 0..1 of the rectangle
    bool inside;
  };
  // The quarter runs from straight up to straight right of the centre (0.5, 0.5): (0.9, 0.6) lies
  // just before its end, (0.9, 0.4) just past it.
  for (const Case& c : {Case{{0.6f, 0.9f}, true}, Case{{0.9f, 0.6f}, true}, Case{{0.9f, 0.4f}, false},
                        Case{{0.4f, 0.9f}, false}, Case{{0.1f, 0.1f}, false}}) {
    EXPECT_EQ(image->InRadialFill(c.point), c.inside) << c.point.x << "," << c.point.y;
  }
  image->SetFillClockwise(false);
  EXPECT_TRUE(image->InRadialFill({0.4f, 0.9f}));
  EXPECT_FALSE(image->InRadialFill({0.6f, 0.9f}));
  // Drawn row by row through clips covering the top-right quarter: 50 rows of 100 pixels.
  image->SetFillClockwise(true);
  auto context = Draw();
  auto clips = context.Of("push");
  ASSERT_EQ(clips.size(), 50u);
  for (const auto& clip : clips) {
    EXPECT_EQ(clip.clip.x, 960);
    EXPECT_EQ(clip.clip.width, 100);
    EXPECT_GE(clip.clip.y, 540);
  }
}

TEST_F(ImageTest, PreserveAspectIsSimpleWithoutASprite) {
  image->SetType(ImageType::Simple);
  image->SetPreserveAspect(true);  // no sprite: the rectangle as it is
  auto fills = Draw().Of("fill");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].quad[0], (Vector2{860, 490}));
  EXPECT_EQ(fills[0].quad[2], (Vector2{1060, 590}));
}

}  // namespace
