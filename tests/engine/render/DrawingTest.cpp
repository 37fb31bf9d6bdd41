// The whole draw pass in the headless backend's software renderer, checked by its pixels.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/DrawingFixture.h"
#include "support/SoftwareDrawnWorld.h"
#include "support/TempFolder.h"

namespace {

using rendertest::Hex;
using rendertest::Near;

class DrawingTest : public ::testing::Test, protected testsupport::SoftwareDrawnWorld {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(DrawingTest, DrawsTheSceneByCameraLayerAndOrder) { rendertest::ExpectDrawingPixels(Draw()); }

// Unflipped, the face is at y 65 and the bottom band at y 34. Mirrored about the button's middle
// at y 50, the band moves to 66 and the face to 34.
TEST_F(DrawingTest, FlippingMirrorsThePicture) {
  Renderer("Button").SetFlipY(true);
  const engine::Image image = Draw();
  EXPECT_TRUE(Near(image.PixelAt(195, 66), Hex(0xA8641C)));
  EXPECT_TRUE(Near(image.PixelAt(195, 34), Hex(0xE8A33C)));
}

TEST_F(DrawingTest, APictureDrawnScaledFrameAfterFrameLooksTheSameOnceItsScaledCopyIsKept) {
  // Large, scaled and mirrored: from the third frame on it is drawn from a copy kept at that size.
  auto& transform = scene.world.Find("Button")->GetTransform();
  transform.SetLocalScale({3.0f, 2.5f, 1.0f});
  Renderer("Button").SetFlipX(true);
  const engine::Image first = Draw();
  engine::Image later;
  for (int i = 0; i < 3; ++i) later = Draw();
  ASSERT_EQ(first.width, later.width);
  int differing = 0;
  for (int y = 0; y < first.height; ++y) {
    for (int x = 0; x < first.width; ++x) {
      if (!Near(first.PixelAt(x, y), later.PixelAt(x, y), 8.0f / 255.0f)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  // And a new size is drawn at once, not from the old copy.
  transform.SetLocalScale({2.0f, 2.0f, 1.0f});
  const engine::Image resized = Draw();
  int changed = 0;
  for (int y = 0; y < first.height; ++y) {
    for (int x = 0; x < first.width; ++x) {
      if (!Near(first.PixelAt(x, y), resized.PixelAt(x, y), 8.0f / 255.0f)) ++changed;
    }
  }
  EXPECT_GT(changed, 100);
}

// A camera's drawing that comes the same frame after frame is kept as a picture and copied: the
// frame needs fewer draw calls and its pixels are the very same; a change shows in the next frame.
TEST_F(DrawingTest, DrawingThatStaysTheSameIsCopiedFromAKeptPictureWithTheSamePixels) {
  Draw();
  const engine::Image drawn = Draw();
  const int drawnCalls = backend.Target()->DrawCalls();
  engine::Image copied;
  for (int i = 0; i < 3; ++i) copied = Draw();
  EXPECT_LT(backend.Target()->DrawCalls(), drawnCalls);
  EXPECT_EQ(copied.rgba, drawn.rgba);
  rendertest::ExpectDrawingPixels(copied);

  Renderer("Button").SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  const engine::Image changed = Draw();
  EXPECT_TRUE(Near(changed.PixelAt(195, 65), Hex(0xE80000))) << rendertest::Describe(changed.PixelAt(195, 65));
  engine::Image settled;
  for (int i = 0; i < 4; ++i) settled = Draw();
  EXPECT_EQ(settled.rgba, changed.rgba);
}

TEST_F(DrawingTest, ASpriteOfPixelsInMemoryIsDrawnLikeAPictureFromAFile) {
  // A 4x2 picture: its left half orange, its right half teal, drawn in place of the blue panel.
  auto pixels = std::make_shared<engine::Image>();
  pixels->width = 4;
  pixels->height = 2;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool left = x < 2;
      pixels->rgba.insert(pixels->rgba.end(), {static_cast<std::uint8_t>(left ? 0xE0 : 0x20),
                                               static_cast<std::uint8_t>(left ? 0x80 : 0xA0),
                                               static_cast<std::uint8_t>(left ? 0x20 : 0xA0), 0xFF});
    }
  }
  const engine::Sprite sprite(std::shared_ptr<const engine::Image>(pixels), {0.5f, 0.5f}, 4.0f / 0.8f);
  EXPECT_TRUE(sprite.File().empty());
  EXPECT_FLOAT_EQ(sprite.PixelRect().width, 4.0f);
  const engine::Sprite other{std::shared_ptr<const engine::Image>(pixels)};
  EXPECT_NE(sprite.PictureKey(), other.PictureKey());  // each picture of its own
  engine::SpriteRenderer& blue = Renderer("Blue");
  blue.SetSprite(&sprite);
  blue.SetColor({1, 1, 1, 1});
  const engine::Vector3 at = scene.world.Find("Blue")->GetTransform().Position();
  const engine::Image image = Draw();
  // The camera shows 2.4 units over 240 pixels: the sprite, 0.8 units wide, spans 80 pixels.
  const int cx = 160 + static_cast<int>(at.x * 100.0f);
  const int cy = 120 + static_cast<int>(at.y * 100.0f);
  EXPECT_TRUE(Near(image.PixelAt(cx - 25, cy), Hex(0xE08020), 10.0f / 255.0f)) << rendertest::Describe(image.PixelAt(cx - 25, cy));
  EXPECT_TRUE(Near(image.PixelAt(cx + 25, cy), Hex(0x20A0A0), 10.0f / 255.0f)) << rendertest::Describe(image.PixelAt(cx + 25, cy));
}

// At (180, 160) only the blue panel covers the clear colour. At (100, 160) green lies over red, so
// red must show once green is inactive.
TEST_F(DrawingTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
  Renderer("Blue").SetEnabled(false);
  scene.world.Find("Green")->SetActive(false);
  const engine::Image image = Draw();
  EXPECT_TRUE(Near(image.PixelAt(180, 160), Hex(0x203040)));
  EXPECT_TRUE(Near(image.PixelAt(100, 160), Hex(0xC03030)));
}

TEST_F(DrawingTest, TintMultipliesTheSpriteAndAlphaBlends) {
  // White replaces the renderer's blue tint, so the panel shows its own white at half strength.
  // For red that gives (1 + 32 / 255) / 2, about 0.56.
  Renderer("Blue").SetColor({1, 1, 1, 0.5f});
  const engine::Image image = Draw();
  // Half white over the clear colour (0x20, 0x30, 0x40).
  EXPECT_TRUE(Near(image.PixelAt(180, 160), {(1 + 0x20 / 255.0f) / 2, (1 + 0x30 / 255.0f) / 2, (1 + 0x40 / 255.0f) / 2, 1},
                   6.0f / 255.0f))
      << rendertest::Describe(image.PixelAt(180, 160));
}

TEST_F(DrawingTest, AHighlightAboveOneBrightensThePictureByThatFactor) {
  Renderer("Red").SetFloat("_Highlight", 1.25f);
  const engine::Image image = Draw();
  // The red panel (0xC0, 0x30, 0x30) a quarter brighter.
  EXPECT_TRUE(Near(image.PixelAt(60, 160), {0xC0 * 1.25f / 255.0f, 0x30 * 1.25f / 255.0f, 0x30 * 1.25f / 255.0f, 1},
                   6.0f / 255.0f))
      << rendertest::Describe(image.PixelAt(60, 160));
  Renderer("Red").SetFloat("_Highlight", 1.0f);
  EXPECT_TRUE(Near(Draw().PixelAt(60, 160), Hex(0xC03030)));
}

TEST_F(DrawingTest, TheHoverGlowAddsItsValueOfThePicture) {
  Renderer("Red").SetFloat("_hl_value", 0.2f);
  const engine::Image image = Draw();
  EXPECT_TRUE(Near(image.PixelAt(60, 160), {0xC0 * 1.2f / 255.0f, 0x30 * 1.2f / 255.0f, 0x30 * 1.2f / 255.0f, 1},
                   6.0f / 255.0f))
      << rendertest::Describe(image.PixelAt(60, 160));
}

TEST_F(DrawingTest, TheShineBrightensABandThatSweepsUpThePicture) {
  engine::SpriteRenderer& red = Renderer("Red");
  red.SetFloat("_Opacity", 0.6f);
  red.SetFloat("_Gradient_tiling.y", 0.3f);
  // Half way: the band lies across the middle of the panel, white light of 0.6 x 0.5 added on the
  // panel's colour.
  red.SetFloat("_Gradien_offset.y", 0.0f);
  engine::Image image = Draw();
  const engine::Color lit{1.0f, 0x30 / 255.0f + 0.3f, 0x30 / 255.0f + 0.3f, 1};
  EXPECT_TRUE(Near(image.PixelAt(60, 160), lit, 6.0f / 255.0f)) << rendertest::Describe(image.PixelAt(60, 160));
  EXPECT_TRUE(Near(image.PixelAt(60, 194), Hex(0xC03030))) << rendertest::Describe(image.PixelAt(60, 194));
  // Further on, the band is near the top and the middle is plain again.
  red.SetFloat("_Gradien_offset.y", 7.0f);
  image = Draw();
  EXPECT_TRUE(Near(image.PixelAt(60, 160), Hex(0xC03030))) << rendertest::Describe(image.PixelAt(60, 160));
  EXPECT_TRUE(Near(image.PixelAt(60, 194), lit, 6.0f / 255.0f)) << rendertest::Describe(image.PixelAt(60, 194));
  // Without opacity there is no band at all.
  red.SetFloat("_Opacity", 0.0f);
  EXPECT_TRUE(Near(Draw().PixelAt(60, 194), Hex(0xC03030)));
}

TEST_F(DrawingTest, ACameraThatDrawsNoRenderablesOnlyClears) {
  auto* camera = scene.world.Find("Main Camera")->GetComponent<engine::Camera>();
  camera->SetDrawsRenderables(false);
  const engine::Image image = Draw();
  EXPECT_TRUE(Near(image.PixelAt(60, 160), Hex(0x203040)));
}

TEST_F(DrawingTest, ACameraThatDoesNotClearLeavesWhatWasThere) {
  scene.world.Find("Main Camera")->GetComponent<engine::Camera>()->SetClearMode(engine::CameraClearMode::Nothing);
  const engine::Image image = Draw();
  // Nothing but the frame's own clear to black is under the sprites.
  EXPECT_TRUE(Near(image.PixelAt(10, 230), Hex(0x000000)));
  // The sprites themselves must still be drawn as before.
  EXPECT_TRUE(Near(image.PixelAt(60, 160), Hex(0xC03030)));
}

TEST_F(DrawingTest, ACameraDrawsOnlyInsideItsViewport) {
  auto* inset = scene.world.Find("Inset Camera")->GetComponent<engine::Camera>();
  inset->GetTransform().SetPosition({-0.8f, -1.0f, -10.0f});  // looks at the ground
  const engine::Image image = Draw();
  EXPECT_TRUE(Near(image.PixelAt(288, 216), Hex(0x4E7A3A)));
  // This pixel lies left of the inset viewport and must keep the main camera's clear colour.
  EXPECT_TRUE(Near(image.PixelAt(250, 216), Hex(0x203040)));
}

TEST_F(DrawingTest, ScreenshotSavesTheRequestedFrameAsPng) {
  testsupport::TempFolder folder;
  const auto file = folder.Path() / "frame.png";
  std::string error;
  // The 2 asks for the second frame from now, so the first step must leave no file behind.
  ASSERT_TRUE(backend.RequestScreenshot(file, 2, error)) << error;
  scene.world.Step();
  EXPECT_FALSE(backend.GetScreenshot().Saved());
  EXPECT_FALSE(std::filesystem::exists(file));
  scene.world.Step();
  ASSERT_TRUE(backend.GetScreenshot().Saved()) << backend.GetScreenshot().Problem();
  engine::Image read;
  ASSERT_TRUE(engine::LoadImageFile(file, read, error)) << error;
  // The file must pass the same pixel checks as a direct capture, so saving and loading may not
  // flip or recolour the picture.
  rendertest::ExpectDrawingPixels(read);
}

TEST(ScreenshotTest, ARunThatEndsEarlySaysSo) {
  engine::Screenshot shot;
  shot.Request("never.png", 3);
  // Each call to Due counts one frame. The second operand runs only because the first is true, so
  // exactly two of the three frames are counted.
  EXPECT_TRUE(shot.Due() == false && shot.Due() == false);
  EXPECT_EQ(shot.Problem(), "no screenshot: the run ended after 2 of 3 frames");
}

}  // namespace
