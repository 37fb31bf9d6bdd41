/*
 * Drives a slider with scripted pointer input and with direct calls, and checks the values it
 * reports and the rectangles it moves. The fixture builds track, fill and handle, and a listener
 * collects reported values in the order they arrive. The start value of 0.5 is set without notice
 * before the listener is attached, so the list begins empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiScene.h"

namespace {

using namespace engine;
using namespace engine::ui;

class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    // A 400 wide track from x 760 to 1160, with a fill area and a handle area of the same size.
    SceneObject* object = scene.Element("Volume", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 40});
    object->AddComponent<ui::Image>();
    SceneObject* fillArea = scene.Element("Fill Area", object, {0.5f, 0.5f}, {0, 0}, {400, 40});
    SceneObject* fill = scene.Element("Fill", fillArea, {0, 0}, {0, 0}, {0, 0});
    fill->AddComponent<ui::Image>();
    SceneObject* handleArea = scene.Element("Handle Area", object, {0.5f, 0.5f}, {0, 0}, {400, 40});
    SceneObject* handle = scene.Element("Handle", handleArea, {0, 0}, {0, 0}, {20, 0});
    handle->AddComponent<ui::Image>();
    slider = object->AddComponent<Slider>();
    fillRect = &RectTransform::Of(*fill);
    handleRect = &RectTransform::Of(*handle);
    slider->SetFillRect(fillRect);
    slider->SetHandleRect(handleRect);
    slider->SetValueWithoutNotify(0.5f);
    slider->OnValueChanged().AddListener([this](float v) { values.push_back(v); });
  }

  uitest::UiScene scene;
  Slider* slider = nullptr;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, PressingAndDraggingFollowThePointerAlongTheTrack) {
  slider->SetMinValue(0.0f);
  slider->SetMaxValue(1.0f);
  // The track starts at 760 and is 400 wide, so x 860 is 100 / 400 = 0.25, 1060 is 0.75, and 1300
  // lies past the end and is held at 1. The move after the release reports nothing.
  scene.Run(R"([{"frame": 1, "move": [860, 540]}, {"frame": 2, "press": 0}, {"frame": 3, "move": [1060, 545]},
                {"frame": 4, "move": [1300, 530]}, {"frame": 5, "release": 0}, {"frame": 6, "move": [800, 540]}])",
            7);
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  EXPECT_EQ(fillRect->AnchorMax(), (Vector2{1.0f, 1.0f}));
  slider->SetValue(0.25f);
  EXPECT_EQ(fillRect->AnchorMax(), (Vector2{0.25f, 1.0f}));
  EXPECT_EQ(handleRect->AnchorMin(), (Vector2{0.25f, 0.0f}));
  // The anchors are checked straight after SetValue, the world rectangles only after a frame has
  // run.
  scene.world.Step();
  EXPECT_NEAR(handleRect->WorldRect().Center().x, 860.0f, 0.01f);  // a quarter along the handle area
  EXPECT_NEAR(fillRect->WorldRect().width, 100.0f, 0.01f);
}

TEST_F(SliderTest, WholeNumbersAndReversedDirection) {
  slider->SetMaxValue(10.0f);
  slider->SetWholeNumbers(true);
  slider->SetDirection(SliderDirection::RightToLeft);
  // Drops whatever the setters above reported, so that only the click counts.
  values.clear();
  scene.Run(R"([{"frame": 1, "click": [1070, 540]}])", 3);  // 77.5 % from the left: 22.5 % of the way
  // With the minimum at 0, 22.5 % of 10 is 2.25, which becomes the whole number 2.
  EXPECT_EQ(values, (std::vector<float>{2.0f}));
  slider->SetValue(12.7f);
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
}

}  // namespace
