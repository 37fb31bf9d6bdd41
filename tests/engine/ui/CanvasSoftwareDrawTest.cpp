#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UiScene.h"

namespace {

using namespace engine;
using namespace engine::ui;

// The canvas drawn by the software renderer of the headless backend, at a smaller screen: a red
// panel with a green radial quarter in it, a scroll view clipping a blue child.
TEST(CanvasSoftwareDrawTest, TheHeadlessPictureShowsTheCanvas) {
  uitest::UiScene scene(640, 360);  // a third of the reference resolution
  std::string error;
  ASSERT_TRUE(scene.backend.DrawInSoftware(640, 360, error)) << error;
  scene.Element("Panel", nullptr, {0.5f, 0.5f}, {0, 0}, {600, 300})->AddComponent<ui::Image>()->SetColor({1, 0, 0, 1});
  auto* dial = scene.Element("Dial", nullptr, {0, 0}, {150, 150}, {300, 300})->AddComponent<ui::Image>();
  dial->SetColor({0, 1, 0, 1});
  dial->SetType(ImageType::Filled);
  dial->SetFillMethod(FillMethod::Radial360);
  dial->SetFillOrigin(2);
  dial->SetFillAmount(0.25f);
  SceneObject* view = scene.Element("View", nullptr, {1, 1}, {-150, -150}, {300, 300});
  RectTransform::Of(*view).SetClipsChildren(true);
  scene.Element("Wide", view, {0.5f, 0.5f}, {0, 0}, {900, 100})->AddComponent<ui::Image>()->SetColor({0, 0, 1, 1});
  scene.world.Step();
  const engine::Image picture = scene.backend.Target()->Capture();
  auto rgb = [&](int x, int y) {
    Color c = picture.PixelAt(x, y);
    return std::to_string(int(c.r * 255 + 0.5f)) + "," + std::to_string(int(c.g * 255 + 0.5f)) + "," +
           std::to_string(int(c.b * 255 + 0.5f));
  };
  EXPECT_EQ(rgb(320, 180), "255,0,0");   // the panel (200x100 pixels round the centre)
  EXPECT_EQ(rgb(60, 80), "0,255,0");     // the dial's top-right quarter (its centre at 50, 50)
  EXPECT_EQ(rgb(40, 80), "0,0,0");       // outside the swept angle: nothing drawn there
  EXPECT_EQ(rgb(590, 310), "0,0,255");   // the wide child inside the view (540..640, 260..360)
  EXPECT_EQ(rgb(500, 310), "0,0,0");     // and clipped outside it
}

}  // namespace
