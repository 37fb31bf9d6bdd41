// The cursor and window-mode requests without a window: kept for the game to read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Cursor.h"
#include "engine/render/DrawingFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace {

TEST(CursorTest, KeepsTheSpriteAndHotspotUntilTheSystemCursorIsBack) {
  engine::Sprite arrow(rendertest::DrawingContent() / "sprites" / "Panel.svg");
  // The version is compared with an earlier reading, not a fixed number, because the cursor state
  // is shared by the whole process.
  const long long before = engine::Cursor::Version();
  engine::Cursor::Set(&arrow, {4, 2});
  // The same address comes back: the cursor refers to the caller's sprite and does not copy it.
  EXPECT_EQ(engine::Cursor::Current(), &arrow);
  EXPECT_EQ(engine::Cursor::Hotspot(), (engine::Vector2{4, 2}));
  EXPECT_FALSE(engine::Cursor::IsSystem());
  EXPECT_GT(engine::Cursor::Version(), before);
  engine::Cursor::SetSystem();
  EXPECT_TRUE(engine::Cursor::IsSystem());
  EXPECT_EQ(engine::Cursor::Hotspot(), (engine::Vector2{}));
}

TEST(ScreenTest, WithoutAWindowModeRequestsAreKept) {
  engine::Screen::SetFullscreen(true);
  EXPECT_TRUE(engine::Screen::Fullscreen());
  // The last argument is the fullscreen flag, so this request also undoes SetFullscreen(true).
  engine::Screen::SetResolution(1280, 720, false);
  EXPECT_FALSE(engine::Screen::Fullscreen());
  engine::Screen::SetKeepAwake(true);
  EXPECT_TRUE(engine::Screen::KeepAwake());
}

TEST(ScreenTest, ASizeOfNothingIsIgnored) {
  engine::Screen::ReportSize(800, 600);
  // One zero side discards the whole report, so the earlier width and height both stay.
  engine::Screen::ReportSize(0, 600);
  EXPECT_EQ(engine::Screen::Width(), 800);
  EXPECT_EQ(engine::Screen::Height(), 600);
}

// A window that records what it was asked to do.
struct RecordingWindow : engine::Screen::Controller {
  void ApplyFullscreen(bool) override {}
  void ApplyWindowSize(int, int) override {}
  void ApplyKeepAwake(bool) override {}
  void ApplyWindowTitle(const std::string& title) override { titles.push_back(title); }
  // Titles in the order they were applied. The other requests are accepted and dropped.
  std::vector<std::string> titles;
};

TEST(ScreenTest, TheTitleIsKeptAndGivenToTheWindow) {
  RecordingWindow window;
  engine::Screen::SetController(&window);
  engine::Screen::SetWindowTitle("Kestra");
  // Detaches the local window before it goes out of scope. The next title then reaches only the
  // stored value, which is why the window has recorded one title and WindowTitle returns the
  // second.
  engine::Screen::SetController(nullptr);
  engine::Screen::SetWindowTitle("Kestra 2");
  EXPECT_EQ(window.titles, (std::vector<std::string>{"Kestra"}));
  EXPECT_EQ(engine::Screen::WindowTitle(), "Kestra 2");
}

// Relies on no display size having been reported earlier in the process, as the fallback to the
// picture size ends with the first valid report.
TEST(ScreenTest, TheDisplayFollowsThePictureUntilABackendReportsIt) {
  engine::Screen::ReportSize(800, 600);
  EXPECT_EQ(engine::Screen::DisplayWidth(), 800);
  engine::Screen::ReportDisplaySize(2560, 1440);
  // A negative side makes the whole report ignored, so 2560x1440 stays.
  engine::Screen::ReportDisplaySize(-1, 1440);
  EXPECT_EQ(engine::Screen::DisplayWidth(), 2560);
  EXPECT_EQ(engine::Screen::DisplayHeight(), 1440);
  // Unlike a negative size, a zero size withdraws the report, and the display follows the 800x600
  // picture again.
  engine::Screen::ReportDisplaySize(0, 0);
  EXPECT_EQ(engine::Screen::DisplayHeight(), 600);
}

}  // namespace
