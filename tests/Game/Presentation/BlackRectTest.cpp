// The backdrop behind a scene's windows: the blurred copy of the first frame drawn, its fade when
// the first window opens, at time scale 1 and 0.
#include "Game/Presentation/BlackRect.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/Main/Window.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiScene.h"

namespace {

using Presentation::BlackRect;

class BlackRectTest : public ::testing::Test {
 protected:
  BlackRectTest() {
    backdropObject = scene.Element("Backdrop", nullptr, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    image = backdropObject->AddComponent<engine::ui::Image>();
    image->SetColor({1, 1, 1, 0});
    child = scene.world.CreateObject("Shade", backdropObject);
    backdrop = backdropObject->AddComponent<BlackRect>();
  }
  // Frames of 1/60 s.
  void Frames(int count) { scene.Run("[]", count); }

  uitest::UiScene scene;
  engine::SceneObject* backdropObject = nullptr;
  engine::SceneObject* child = nullptr;
  engine::ui::Image* image = nullptr;
  BlackRect* backdrop = nullptr;
};

TEST(BlackRectBlurTest, TheCopyIsShrunkAndBlurredAcrossAnEdgeAndKeepsFlatColours) {
  // Left half black, right half white, opaque.
  engine::Image picture;
  picture.width = 64;
  picture.height = 16;
  picture.rgba.assign(64 * 16 * 4, 255);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      for (int c = 0; c < 3; ++c) picture.rgba[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)] = 0;
    }
  }
  const engine::Image small = BlackRect::Blurred(picture, 4, 1);
  ASSERT_EQ(small.width, 16);
  ASSERT_EQ(small.height, 4);
  auto red = [&](int x) { return small.rgba[(static_cast<size_t>(x)) * 4]; };
  EXPECT_EQ(red(0), 0);      // far from the edge: still black
  EXPECT_EQ(red(15), 255);   // and white
  EXPECT_GT(red(8), red(7));  // the edge is soft: grey on both sides of it, rising
  EXPECT_GT(red(7), 0);
  EXPECT_LT(red(8), 255);
  for (int x = 1; x < 16; ++x) EXPECT_GE(red(x), red(x - 1)) << x;
  EXPECT_EQ(small.rgba[3], 255);  // alpha kept
  EXPECT_TRUE(BlackRect::Blurred(engine::Image{}, 4, 1).Empty());
}

TEST_F(BlackRectTest, TheFirstFrameDrawnBecomesTheBlurredBackdrop) {
  std::string error;
  ASSERT_TRUE(scene.backend.DrawInSoftware(320, 176, error)) << error;
  EXPECT_FALSE(backdrop->Captured());
  Frames(2);
  ASSERT_TRUE(backdrop->Captured());
  EXPECT_EQ(image->GetSprite(), backdrop->CapturedSprite());
  EXPECT_FLOAT_EQ(backdrop->CapturedSprite()->PixelRect().width, 320.0f / BlackRect::Shrink);
  EXPECT_FLOAT_EQ(backdrop->CapturedSprite()->PixelRect().height, 176.0f / BlackRect::Shrink);
  EXPECT_GT(image->GetColor().a, 0.99f);  // shown
  Frames(3);
  EXPECT_EQ(image->GetSprite(), backdrop->CapturedSprite());  // taken once
  engine::Screen::ReportSize(1920, 1080);
}

TEST_F(BlackRectTest, HidingWaitsATenthOfASecondFadesForSevenTenthsAndSwitchesTheImageOff) {
  image->SetColor({0.6f, 0.6f, 0.6f, 1.0f});
  Frames(1);
  backdrop->Hide();
  EXPECT_FALSE(child->ActiveSelf());
  backdrop->Hide();  // again within 0.1 s: one fade only
  Frames(5);  // 0.083 s
  EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
  Frames(2 + 21);  // past 0.1 s, then about half the fade
  const float halfway = image->GetColor().a;
  EXPECT_GT(halfway, 0.05f);
  EXPECT_LT(halfway, 0.95f);
  EXPECT_TRUE(image->Enabled());
  Frames(6);
  EXPECT_LT(image->GetColor().a, halfway);
  Frames(24);  // 0.1 s + 0.7 s have passed
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
  EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);  // to clear white
  EXPECT_FALSE(image->Enabled());
}

TEST_F(BlackRectTest, AtTimeScaleZeroTheBackdropWaitsForTheGameClock) {
  image->SetColor({0.6f, 0.6f, 0.6f, 1.0f});
  Frames(1);
  scene.world.GetTime().timeScale = 0.0f;
  backdrop->Hide();
  Frames(120);
  EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
  EXPECT_TRUE(image->Enabled());
  scene.world.GetTime().timeScale = 1.0f;
  Frames(60);
  EXPECT_FALSE(image->Enabled());
}

TEST_F(BlackRectTest, TheFirstWindowToOpenHidesTheBackdrop) {
  engine::SceneObject* windowObject = scene.Element("Window", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 300});
  engine::SceneObject* content = scene.world.CreateObject("Content", windowObject);
  content->SetActive(false);
  auto* window = windowObject->AddComponent<Main::Window>();
  (void)window;
  Frames(1);
  EXPECT_FALSE(backdrop->Hiding());
  window->Show();
  EXPECT_TRUE(backdrop->Hiding());
  Frames(60);
  EXPECT_FALSE(image->Enabled());
}

}  // namespace
