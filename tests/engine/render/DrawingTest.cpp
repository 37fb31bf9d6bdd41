// The whole draw pass in the headless backend's software renderer, checked by its pixels.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/DrawingFixture.h"
#include "support/TempFolder.h"

namespace {

using rendertest::DrawingScene;
using rendertest::Hex;
using rendertest::Near;

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(backend.DrawInSoftware(320, 240, error)) << error;
    scene.world.SetBackend(&backend);
    ASSERT_TRUE(scene.world.LoadSceneNow("Drawing"));
  }
  engine::Image Draw() {
    scene.world.Step();
    return backend.Target()->Capture();
  }
  engine::SpriteRenderer& Renderer(const std::string& name) {
    return *scene.world.Find(name)->GetComponent<engine::SpriteRenderer>();
  }

  engine::HeadlessBackend backend;
  DrawingScene scene;
};

TEST_F(DrawingTest, DrawsTheSceneByCameraLayerAndOrder) { rendertest::ExpectDrawingPixels(Draw()); }

TEST_F(DrawingTest, FlippingMirrorsThePicture) {
  Renderer("Button").SetFlipY(true);
  const engine::Image image = Draw();
  EXPECT_TRUE(Near(image.PixelAt(195, 66), Hex(0xA8641C)));
  EXPECT_TRUE(Near(image.PixelAt(195, 34), Hex(0xE8A33C)));
}

TEST_F(DrawingTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
  Renderer("Blue").SetEnabled(false);
  scene.world.Find("Green")->SetActive(false);
  const engine::Image image = Draw();
  EXPECT_TRUE(Near(image.PixelAt(180, 160), Hex(0x203040)));
  EXPECT_TRUE(Near(image.PixelAt(100, 160), Hex(0xC03030)));
}

TEST_F(DrawingTest, TintMultipliesTheSpriteAndAlphaBlends) {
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
  EXPECT_TRUE(Near(image.PixelAt(60, 160), Hex(0xC03030)));
}

TEST_F(DrawingTest, ACameraDrawsOnlyInsideItsViewport) {
  auto* inset = scene.world.Find("Inset Camera")->GetComponent<engine::Camera>();
  inset->GetTransform().SetPosition({-0.8f, -1.0f, -10.0f});  // looks at the ground
  const engine::Image image = Draw();
  EXPECT_TRUE(Near(image.PixelAt(288, 216), Hex(0x4E7A3A)));
  EXPECT_TRUE(Near(image.PixelAt(250, 216), Hex(0x203040)));
}

TEST_F(DrawingTest, ScreenshotSavesTheRequestedFrameAsPng) {
  testsupport::TempFolder folder;
  const auto file = folder.Path() / "frame.png";
  std::string error;
  ASSERT_TRUE(backend.RequestScreenshot(file, 2, error)) << error;
  scene.world.Step();
  EXPECT_FALSE(backend.GetScreenshot().Saved());
  EXPECT_FALSE(std::filesystem::exists(file));
  scene.world.Step();
  ASSERT_TRUE(backend.GetScreenshot().Saved()) << backend.GetScreenshot().Problem();
  engine::Image read;
  ASSERT_TRUE(engine::LoadImageFile(file, read, error)) << error;
  rendertest::ExpectDrawingPixels(read);
}

TEST(ScreenshotTest, ARunThatEndsEarlySaysSo) {
  engine::Screenshot shot;
  shot.Request("never.png", 3);
  EXPECT_TRUE(shot.Due() == false && shot.Due() == false);
  EXPECT_EQ(shot.Problem(), "no screenshot: the run ended after 2 of 3 frames");
}

}  // namespace
