// `kestra --screenshot FILE --frames N` in both backends, on the drawing fixture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameRun.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/Screen.h"
#include "support/DrawingFixtureRun.h"
#include "support/TempFolder.h"

namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xC03030 gives red 192/255, about
// 0.75, and green and blue 48/255, about 0.19.
engine::Color Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

// Allows each colour channel to differ by about 6 steps of 255, so an expected red of 192 accepts
// roughly 186 to 198. Alpha is not compared.
bool Near(engine::Color a, engine::Color b) {
  const float t = 6.0f / 255.0f;
  return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

// The fixture's main camera shows 2.4 units of height around the origin, at any picture size.
engine::Color WorldPixel(const engine::Image& image, float x, float y) {
  // The scale comes from the height alone and serves both axes. At 1920x1080 a unit is about 450
  // pixels, so (-1.0, 0.4) lands near column 510, row 720; at 640x360 it is about 150 pixels,
  // giving column 170, row 240. A larger y gives a larger row index.
  const float perUnit = static_cast<float>(image.height) / 2.4f;
  return image.PixelAt(static_cast<int>(static_cast<float>(image.width) / 2 + x * perUnit),
                       static_cast<int>(static_cast<float>(image.height) / 2 + y * perUnit));
}

// A failed ASSERT in here leaves only this helper, so the calling test carries on; the callers
// make it their last step.
void ExpectFixturePicture(const std::filesystem::path& file) {
  engine::Image image;
  std::string error;
  ASSERT_TRUE(engine::LoadImageFile(file, image, error)) << error;
  // The second and third points lie where two shapes overlap, so a wrong drawing order changes the
  // colour read there.
  EXPECT_TRUE(Near(WorldPixel(image, -1.0f, 0.4f), Hex(0xC03030)));  // red alone
  EXPECT_TRUE(Near(WorldPixel(image, -0.6f, 0.4f), Hex(0x30A050)));  // green over red
  EXPECT_TRUE(Near(WorldPixel(image, -0.2f, 0.4f), Hex(0x3060C0)));  // blue over green
  // This point is set in pixels from the left edge, away from the shapes, and checks the
  // background.
  EXPECT_TRUE(Near(image.PixelAt(5, image.height / 2), Hex(0x203040)));
}

// Leaves the choice of headless or windowed to the caller, which can also override the three
// frames set here.
kestra::RunOptions Options(const std::filesystem::path& shot) {
  kestra::RunOptions options = testsupport::DrawingFixtureRunOptions(shot.parent_path());
  options.frames = 3;
  options.screenshot = shot.string();
  return options;
}

TEST(ScreenshotCommandTest, HeadlessRunSavesTheLastFrame) {
  testsupport::TempFolder folder;
  kestra::RunOptions options = Options(folder.Path() / "headless.png");
  options.headless = true;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  ExpectFixturePicture(folder.Path() / "headless.png");
}

TEST(ScreenshotCommandTest, AHeadlessRunDrawsASmallerScreenWhenAskedTo) {
  testsupport::TempFolder folder;
  kestra::RunOptions options = Options(folder.Path() / "small.png");
  options.headless = true;
  // Only the width is given; the height follows the 1920x1080 shape: 640 * 1080 / 1920 = 360.
  options.screenshotWidth = 640;
  std::ostringstream out;
  std::ostringstream err;
  const int status = kestra::RunGame(options, out, err);
  // The screen size outlives the run, so it is put back before the status is asserted; a failed
  // assertion would otherwise return first and leave the small size for later tests.
  engine::Screen::ReportSize(1920, 1080);  // the next run's screen
  ASSERT_EQ(status, 0) << err.str();
  engine::Image image;
  std::string error;
  ASSERT_TRUE(engine::LoadImageFile(folder.Path() / "small.png", image, error)) << error;
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 360);
  ExpectFixturePicture(folder.Path() / "small.png");
}

TEST(ScreenshotCommandTest, AFileThatCannotBeWrittenFailsTheRun) {
  testsupport::TempFolder folder;
  // The test does not create this folder, so the run has nowhere to save its picture.
  kestra::RunOptions options = Options(folder.Path() / "no-such-folder" / "shot.png");
  options.headless = true;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunGame(options, out, err), 1);
  EXPECT_NE(err.str().find("cannot save the screenshot"), std::string::npos) << err.str();
}

TEST(ScreenshotCommandTest, WindowRunSavesTheLastFrame) {
  const char* display = std::getenv("DISPLAY");
  // An unset and an empty DISPLAY both count as no display. The skip returns from the test, so no
  // window is attempted.
  if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run)";
  testsupport::TempFolder folder;
  kestra::RunOptions options = Options(folder.Path() / "window.png");
  options.windowed = true;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  ExpectFixturePicture(folder.Path() / "window.png");
}

TEST(ScreenshotCommandTest, AWindowRunWithAReportTellsWhatItsFramesCost) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run)";
  testsupport::TempFolder folder;
  kestra::RunOptions options = Options(folder.Path() / "window.png");
  options.windowed = true;
  // Replaces the three frames from Options and has to match the 10 passed to ReadFrameTimes below.
  options.frames = 10;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  nlohmann::json report;
  // A fatal failure inside the helper returns only from the helper; this wrapper ends the test
  // too, before the report is used.
  ASSERT_NO_FATAL_FAILURE(testsupport::ReadFrameTimes(folder.Path() / "report.json", 10, {"logicMs", "drawMs", "presentMs"}, report));
  // The median is used so that a single drawing frame among the ten is not enough to pass.
  EXPECT_GT(report["frameTimes"]["drawCalls"]["median"].get<double>(), 0.0);
}

}  // namespace
