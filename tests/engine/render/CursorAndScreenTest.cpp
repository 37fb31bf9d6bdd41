// The cursor and window-mode requests without a window: kept for the game to read back.
#include <gtest/gtest.h>

#include "engine/render/Cursor.h"
#include "engine/render/DrawingFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace {

TEST(CursorTest, KeepsTheSpriteAndHotspotUntilTheSystemCursorIsBack) {
  engine::Sprite arrow(rendertest::DrawingContent() / "sprites" / "Panel.svg");
  const long long before = engine::Cursor::Version();
  engine::Cursor::Set(&arrow, {4, 2});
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
  engine::Screen::SetResolution(1280, 720, false);
  EXPECT_FALSE(engine::Screen::Fullscreen());
  engine::Screen::SetKeepAwake(true);
  EXPECT_TRUE(engine::Screen::KeepAwake());
}

TEST(ScreenTest, ASizeOfNothingIsIgnored) {
  engine::Screen::ReportSize(800, 600);
  engine::Screen::ReportSize(0, 600);
  EXPECT_EQ(engine::Screen::Width(), 800);
  EXPECT_EQ(engine::Screen::Height(), 600);
}

}  // namespace
