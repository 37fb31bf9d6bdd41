// Sprite masks, lines, 2D lights and the camera's grade in the software renderer, by their pixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingFixture.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SoftwareDrawnWorld.h"

namespace {

using rendertest::Hex;
using rendertest::Near;

// Draws a small fixture scene with the software renderer and compares single pixels with the
// colours expected there. Each scene test adds or changes an object, calls Draw for a fresh
// picture, and often draws again after switching the feature off. A world point (x, y) lands on
// pixel (160 + 100x, 120 + 100y), counted upwards, which is how the sampled positions follow from
// the object positions. SubtractRects is tested on its own, on plain rectangles without a scene.
constexpr unsigned kMaskTestClear = 0x203040;
constexpr unsigned kMaskTestBlue = 0x3060C0;

class MasksLinesLightsTest : public ::testing::Test, protected testsupport::SoftwareDrawnWorld {
 protected:
  // GoogleTest makes a new fixture object for each test, so masks and switched settings do not
  // carry over from one test to the next.
  void SetUp() override { Start(); }
  // A mask of 0.2 × 0.2 units over the blue panel's own part: pixels 170 to 190 across, 150 to 170 up.
  engine::SpriteMask& AddMask() {
    engine::SceneObject* object = scene.world.CreateObject("Mask");
    object->GetTransform().SetPosition({0.2f, 0.4f, 0.0f});
    auto* mask = object->AddComponent<engine::SpriteMask>();
    mask->SetSize({0.2f, 0.2f});
    return *mask;
  }
};

TEST_F(MasksLinesLightsTest, ASpriteIsDrawnInsideOrOutsideTheMasksAsItsInteractionSays) {
  // Where the clear colour is expected, the blue sprite must be left out at that pixel and the
  // background shows.
  const struct {
    engine::SpriteMaskInteraction interaction;
    unsigned underMask;
    unsigned besideMask;
  } cases[] = {{engine::SpriteMaskInteraction::None, kMaskTestBlue, kMaskTestBlue},
               {engine::SpriteMaskInteraction::VisibleInsideMask, kMaskTestBlue, kMaskTestClear},
               {engine::SpriteMaskInteraction::VisibleOutsideMask, kMaskTestClear, kMaskTestBlue}};
  // One mask serves the three cases. Each pass overwrites the interaction set by the pass before,
  // so nothing else differs between the pictures.
  AddMask();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.interaction));
    Renderer("Blue").SetMaskInteraction(c.interaction);
    const engine::Image image = Draw();
    EXPECT_TRUE(Near(image.PixelAt(180, 160), Hex(c.underMask))) << rendertest::Describe(image.PixelAt(180, 160));
    // Pixels 164 and 196 lie six pixels outside the mask's edges at 170 and 190, but still on the
    // blue panel, as the case without interaction confirms.
    EXPECT_TRUE(Near(image.PixelAt(164, 160), Hex(c.besideMask))) << rendertest::Describe(image.PixelAt(164, 160));
    EXPECT_TRUE(Near(image.PixelAt(196, 160), Hex(c.besideMask)));
    // Other sprites take no notice of the mask.
    EXPECT_TRUE(Near(image.PixelAt(60, 160), Hex(0xC03030)));
  }
}

TEST_F(MasksLinesLightsTest, ASwitchedOffMaskMasksNothing) {
  engine::SpriteMask& mask = AddMask();
  Renderer("Blue").SetMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
  // Shows first that the mask does cut the sprite; without this, the blue after switching it off
  // would prove nothing.
  EXPECT_TRUE(Near(Draw().PixelAt(180, 160), Hex(kMaskTestClear)));
  mask.SetEnabled(false);
  EXPECT_TRUE(Near(Draw().PixelAt(180, 160), Hex(kMaskTestBlue)));
  Renderer("Blue").SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_TRUE(Near(Draw().PixelAt(180, 160), Hex(kMaskTestClear)));  // no mask: nowhere inside one
}

// A sprite drawn once per mask would be blended twice where they overlap. At half alpha the blue
// channel goes from 64 to 128 when laid on once, halfway to 192, but to 160 when laid on twice.
TEST_F(MasksLinesLightsTest, WhereMasksOverlapASeeThroughSpriteIsLaidOnOnce) {
  AddMask();
  engine::SpriteMask& second = AddMask();
  second.GetTransform().SetPosition({0.25f, 0.4f, 0.0f});  // overlaps the first from pixel 175 to 190
  Renderer("Blue").SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
  Renderer("Blue").SetColor({1, 1, 1, 0.5f});
  const engine::Image image = Draw();
  const engine::Color once = image.PixelAt(172, 160);     // under the first mask only
  const engine::Color overlap = image.PixelAt(182, 160);  // under both
  EXPECT_TRUE(Near(once, overlap)) << rendertest::Describe(once) << " " << rendertest::Describe(overlap);
  // The two pixels would also match if the sprite were missing from both, so one of them must
  // differ from the background.
  EXPECT_FALSE(Near(once, Hex(kMaskTestClear)));
}

// How the area is cut up is left open: the pieces must add up to the expected area and stay clear
// of the holes, so a different way of cutting passes too.
TEST(SubtractRectsTest, LeavesThePartsOfTheAreaNoHoleCovers) {
  const engine::Rect area{0, 0, 10, 10};
  const struct {
    const char* what;
    std::vector<engine::Rect> holes;
    // What is left of the 100 square units. The hole over the edge takes just the 2 by 2 part
    // inside the area, leaving 96. The two overlapping holes take 25 and 16, and their shared 2 by
    // 2 corner is added back so that it counts once: 63.
    float area;
  } cases[] = {{"no hole", {}, 100},
               {"a hole inside", {{2, 2, 3, 3}}, 91},
               {"a hole over an edge", {{8, 8, 5, 5}}, 96},
               {"a hole beside it", {{20, 20, 2, 2}}, 100},
               {"two overlapping holes", {{0, 0, 5, 5}, {3, 3, 4, 4}}, 100 - 25 - 16 + 4},
               {"a hole over all of it", {{-1, -1, 12, 12}}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<engine::Rect> pieces = engine::SubtractRects(area, c.holes);
    float total = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      total += pieces[i].width * pieces[i].height;
      for (const engine::Rect& hole : c.holes) {
        // No piece reaches into a hole.
        const bool apart = pieces[i].x >= hole.x + hole.width || pieces[i].x + pieces[i].width <= hole.x ||
                           pieces[i].y >= hole.y + hole.height || pieces[i].y + pieces[i].height <= hole.y;
        EXPECT_TRUE(apart) << i;
      }
    }
    EXPECT_FLOAT_EQ(total, c.area);
  }
}

TEST_F(MasksLinesLightsTest, ALineIsABandOfItsWidthBetweenItsPoints) {
  engine::SceneObject* object = scene.world.CreateObject("Line");
  auto* line = object->AddComponent<engine::LineRenderer>();
  // The samples below expect white where the ground would otherwise show, so the line needs a
  // layer that is drawn after the ground.
  line->SetSortingLayer("Effects");
  line->SetPositionCount(2);
  line->SetPosition(0, {-1.0f, -1.0f, 0.0f});
  line->SetPosition(1, {1.0f, -1.0f, 0.0f});
  // 0.1 units wide: pixels 15 to 25 up, 60 to 260 across, white over the ground.
  const engine::Image image = Draw();
  EXPECT_TRUE(Near(image.PixelAt(160, 20), Hex(0xFFFFFF)));
  EXPECT_TRUE(Near(image.PixelAt(70, 18), Hex(0xFFFFFF)));
  // Five pixels above the band's top edge, and in the next check 20 pixels left of its first
  // point: the line must neither be thicker nor run on past its end.
  EXPECT_TRUE(Near(image.PixelAt(160, 30), Hex(0x4E7A3A)));
  EXPECT_TRUE(Near(image.PixelAt(40, 20), Hex(0x4E7A3A)));
  // Out of range is ignored; one point draws nothing.
  line->SetPosition(5, {0, 0, 0});
  EXPECT_EQ(line->GetPosition(5).x, 0.0f);
  line->SetPositionCount(1);
  EXPECT_TRUE(Near(Draw().PixelAt(160, 20), Hex(0x4E7A3A)));
}

TEST_F(MasksLinesLightsTest, ALightBrightensWhatLiesUnderItUntilSwitchedOff) {
  engine::SceneObject* object = scene.world.CreateObject("Light");
  object->GetTransform().SetPosition({-0.8f, 0.4f, 0.0f});
  auto* light = object->AddComponent<engine::Light2D>();
  // The light takes its shape from the red panel's sprite. Its centre falls on pixel (80, 160),
  // and the sample at (60, 160) is 20 pixels to the left of that.
  light->SetSprite(Renderer("Red").GetSprite());
  light->SetColor({1, 1, 1, 1});
  // Added light raises each channel by 0.25. Red goes from 192/255 = 0.753 to 1.003, which a
  // picture can only hold as 1; the tolerance of 6/255 covers the difference. Green and blue go
  // from 0.188 to 0.438.
  light->SetIntensity(0.25f);
  light->SetSortingLayer("Effects");
  const engine::Image lit = Draw();
  // The red panel (0xC0, 0x30, 0x30) with a quarter of white added.
  EXPECT_TRUE(Near(lit.PixelAt(60, 160), {0xC0 / 255.0f + 0.25f, 0x30 / 255.0f + 0.25f, 0x30 / 255.0f + 0.25f, 1}, 6.0f / 255.0f))
      << rendertest::Describe(lit.PixelAt(60, 160));
  light->SetEnabled(false);
  EXPECT_TRUE(Near(Draw().PixelAt(60, 160), Hex(0xC03030)));
}

TEST_F(MasksLinesLightsTest, TheCameraGradesItsPictureWhilePostProcessingIsOn) {
  auto* camera = scene.world.Find("Main Camera")->GetComponent<engine::Camera>();
  EXPECT_FALSE(camera->PostProcessing());
  camera->SetPostProcessing(true);
  const engine::Image graded = Draw();
  // Read from the camera rather than written out here, so the test still holds when the grade is
  // tuned. Its alpha is the strength of the mix: 0 would leave the panel's blue, 1 would give the
  // grade's colour.
  const engine::Color grade = camera->PostProcessColor();
  const engine::Color blue = Hex(kMaskTestBlue);
  // In the middle only the grade's colour, at its strength, lies over the picture.
  const engine::Color expected{blue.r + (grade.r - blue.r) * grade.a, blue.g + (grade.g - blue.g) * grade.a,
                               blue.b + (grade.b - blue.b) * grade.a, 1};
  EXPECT_TRUE(Near(graded.PixelAt(180, 160), expected, 6.0f / 255.0f)) << rendertest::Describe(graded.PixelAt(180, 160));
  // The edge is darker than the same clear colour further in.
  const engine::Color edge = graded.PixelAt(2, 230);
  // Both samples sit on the background near the top left corner, one 2 pixels from the left edge
  // and the other 36. The grade's colour affects both, so comparing their sums shows the darkening
  // towards the edge.
  const engine::Color inside = graded.PixelAt(36, 206);
  EXPECT_LT(edge.r + edge.g + edge.b, inside.r + inside.g + inside.b);
  camera->SetPostProcessing(false);
  EXPECT_TRUE(Near(Draw().PixelAt(180, 160), blue));
}

}  // namespace
