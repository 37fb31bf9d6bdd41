// The real window backend, drawing the fixture scene into a window. It needs a display: .ci/run runs
// it under a virtual X server (xvfb-run); without DISPLAY it is skipped.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/DrawingFixture.h"
#include "engine/render/Screen.h"
#include "support/SoftwareDrawnWorld.h"
#include "support/TempFolder.h"

namespace {

bool HaveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

engine::Image DrawHeadless() {
  testsupport::SoftwareDrawnWorld drawn;
  drawn.Start();
  return drawn.Draw();
}

TEST(SdlWindowTest, DrawsTheFixtureSceneAsTheSoftwareRendererDoes) {
  if (!HaveDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
  testsupport::TempFolder folder;
  engine::Image window;
  {
    rendertest::DrawingScene scene;
    engine::SdlBackend backend;
    engine::SdlBackend::Options options;
    options.title = "Kestra drawing test";
    options.width = 320;
    options.height = 240;
    std::string error;
    ASSERT_TRUE(backend.Open(options, error)) << error;
    ASSERT_EQ(backend.Width(), 320);
    ASSERT_EQ(backend.Height(), 240);
    EXPECT_EQ(engine::Screen::Width(), 320);
    scene.world.SetBackend(&backend);
    ASSERT_TRUE(scene.world.LoadSceneNow("Drawing"));
    backend.RequestScreenshot(folder.Path() / "window.png", 3);
    for (int i = 0; i < 3; ++i) scene.world.Step();
    ASSERT_TRUE(backend.GetScreenshot().Saved()) << backend.GetScreenshot().Problem();
    window = backend.GetScreenshot().Picture();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "window.png"));
  }
  rendertest::ExpectDrawingPixels(window);

  // Both backends agree: every pixel of the window's picture is close to the software picture's,
  // but for the edges of glyphs, which rasterisers smooth differently.
  const engine::Image software = DrawHeadless();
  int differing = 0;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      differing += rendertest::Near(window.PixelAt(x, y), software.PixelAt(x, y), 12.0f / 255.0f) ? 0 : 1;
    }
  }
  EXPECT_LT(differing, 320 * 240 / 100) << differing << " pixels differ";
}

TEST(SdlWindowTest, SwitchesBetweenFullscreenAndWindowedWhileRunning) {
  if (!HaveDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
  engine::SdlBackend backend;
  engine::SdlBackend::Options options;
  options.width = 320;
  options.height = 240;
  std::string error;
  ASSERT_TRUE(backend.Open(options, error)) << error;
  EXPECT_FALSE(backend.Fullscreen());
  engine::Screen::SetFullscreen(true);
  EXPECT_TRUE(backend.Fullscreen());
  EXPECT_TRUE(engine::Screen::Fullscreen());
  engine::Screen::SetFullscreen(false);
  EXPECT_FALSE(backend.Fullscreen());
  EXPECT_FALSE(engine::Screen::Fullscreen());
}

// xvfb-run starts no window manager, so nothing but the game resizes its window. Full screen, the
// picture still covers the whole display: the middle of its top edge shows the scene's clear colour.
TEST(SdlWindowTest, FullScreenCoversTheDisplayWithoutAWindowManager) {
  if (!HaveDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
  for (bool fromTheStart : {true, false}) {
    testsupport::TempFolder folder;
    rendertest::DrawingScene scene;
    engine::SdlBackend backend;
    engine::SdlBackend::Options options;
    options.width = 320;
    options.height = 240;
    options.fullscreen = fromTheStart;
    std::string error;
    ASSERT_TRUE(backend.Open(options, error)) << error;
    if (!fromTheStart) engine::Screen::SetFullscreen(true);
    ASSERT_TRUE(backend.Fullscreen());
    EXPECT_EQ(engine::Screen::Width(), engine::Screen::DisplayWidth());
    EXPECT_EQ(engine::Screen::Height(), engine::Screen::DisplayHeight());
    scene.world.SetBackend(&backend);
    ASSERT_TRUE(scene.world.LoadSceneNow("Drawing"));
    backend.RequestScreenshot(folder.Path() / "window.png", 3);
    for (int i = 0; i < 3; ++i) scene.world.Step();
    ASSERT_TRUE(backend.GetScreenshot().Saved()) << backend.GetScreenshot().Problem();
    const engine::Image picture = backend.GetScreenshot().Picture();
    EXPECT_TRUE(rendertest::Near(picture.PixelAt(picture.width / 2, picture.height - 2), rendertest::Hex(0x203040)))
        << (fromTheStart ? "opened" : "switched") << " full screen: the middle of the top edge is "
        << rendertest::Describe(picture.PixelAt(picture.width / 2, picture.height - 2));
  }
}

}  // namespace
