// A full-screen picture and the screen's shape: boxed to 16:9 on wider screens, the screen's own
// ratio below it.
#include "Game/Presentation/FixCanvasAspect.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScene.h"

namespace {

using engine::ui::AspectMode;

TEST(FixCanvasAspectTest, TheFitterFollowsTheScreensShape) {
  struct Case {
    int width;
    int height;
    AspectMode mode;
    float ratio;
    bool boxed;  // the picture keeps 16:9 inside a wider screen; else it fills the screen
  };
  // Each row gives the screen, then the mode and ratio expected of the fitter. On 2520x1080 the
  // picture keeps 1080 × 1.7778 = 1920 of 2520 units, leaving 600 uncovered. At 1728x1080 the
  // ratio drops to 1728 / 1080 = 1.6, and at 4:3 the mode turns round as well.
  for (const Case& c : {Case{2520, 1080, AspectMode::HeightControlsWidth, 1.7778f, true},  // 21:9
                        Case{1920, 1080, AspectMode::HeightControlsWidth, 1.7778f, false},
                        Case{1728, 1080, AspectMode::HeightControlsWidth, 1.6f, false},  // 16:10
                        Case{1440, 1080, AspectMode::WidthControlsHeight, 1440.0f / 1080, false}}) {  // 4:3
    uitest::UiScene scene(c.width, c.height);
    // The canvas lays its elements out as it draws.
    std::string error;
    ASSERT_TRUE(scene.backend.DrawInSoftware(c.width, c.height, error)) << error;
    engine::SceneObject* picture = scene.world.CreateObject("Picture", scene.canvasObject);
    auto& rect = engine::ui::RectTransform::Of(*picture);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto* fitter = picture->AddComponent<engine::ui::AspectRatioFitter>();
    fitter->SetAspectRatio(1.7778f);
    // Added last, because it works on the fitter beside it. Mode and ratio are checked before the
    // next frame, so they must be set as soon as the component is added.
    picture->AddComponent<Presentation::FixCanvasAspect>();
    EXPECT_EQ(fitter->Mode(), c.mode) << c.width;
    EXPECT_NEAR(fitter->AspectRatio(), c.ratio, 1e-3) << c.width;
    scene.Run("[]", 2);
    // The picture is measured against the canvas rather than in pixels, so the check holds
    // whatever scale the canvas uses.
    const engine::Vector2 screen = engine::ui::RectTransform::Of(*scene.canvasObject).Size();
    EXPECT_NEAR(rect.Size().y, screen.y, 1.0) << c.width;
    EXPECT_NEAR(rect.Size().x, c.boxed ? screen.y * 1.7778f : screen.x, 1.0) << c.width;
    if (c.boxed) {
      EXPECT_LT(rect.Size().x, screen.x - 100.0f);
    }
  }
}

TEST(FixCanvasAspectTest, AScreenOfNoHeightLeavesTheFitterAsItWas) {
  uitest::UiScene scene;
  engine::SceneObject* picture = scene.world.CreateObject("Picture", scene.canvasObject);
  auto* fitter = picture->AddComponent<engine::ui::AspectRatioFitter>();
  fitter->SetMode(AspectMode::WidthControlsHeight);
  fitter->SetAspectRatio(1.5f);
  auto* fix = picture->AddComponent<Presentation::FixCanvasAspect>();
  // A width divided by a height of 0 gives no usable ratio, so this call must change nothing.
  fix->Apply(1920.0f, 0.0f);
  EXPECT_EQ(fitter->Mode(), AspectMode::HeightControlsWidth);  // from the 1920x1080 screen when created
  // The mode and ratio are set again to values that a 1920x1080 screen would not give, so an Apply
  // that did write to the fitter would show.
  fitter->SetMode(AspectMode::WidthControlsHeight);
  fitter->SetAspectRatio(1.5f);
  fix->Apply(1920.0f, 0.0f);
  EXPECT_EQ(fitter->Mode(), AspectMode::WidthControlsHeight);
  EXPECT_FLOAT_EQ(fitter->AspectRatio(), 1.5f);
}

}  // namespace
