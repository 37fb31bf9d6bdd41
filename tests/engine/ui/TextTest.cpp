#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"
#include "engine/ui/RecordingDrawContext.h"

namespace {

using namespace engine;
using namespace engine::ui;

// The recording target measures text at half the pixel size per byte: at size 20 a letter is 10
// pixels wide and a line 20 high.
class TextTest : public ::testing::Test {
 protected:
  TextTest() {
    // A 100x60 box from (910, 510) to (1010, 570).
    SceneObject* object = scene.Element("Label", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 60});
    text = object->AddComponent<Text>();
    text->SetFontSize(20);
    scene.world.Step();
  }
  std::vector<uitest::RecordingDrawContext::Call> Draw() {
    uitest::RecordingDrawContext context;
    scene.canvas->Draw(context);
    return context.calls;
  }

  uitest::UiScene scene;
  Text* text = nullptr;
};

TEST_F(TextTest, WordsWrapAtTheBoxAndLinesAlign) {
  text->SetText("one two three");
  auto calls = Draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, "one two");
  EXPECT_EQ(calls[0].topLeft, (Vector2{910, 570}));
  EXPECT_EQ(calls[1].text, "three");
  EXPECT_EQ(calls[1].topLeft, (Vector2{910, 550}));

  text->SetAlignment(TextAnchor::LowerRight);
  calls = Draw();
  EXPECT_EQ(calls[0].topLeft, (Vector2{1010 - 70, 550}));
  EXPECT_EQ(calls[1].topLeft, (Vector2{1010 - 50, 530}));

  text->SetWrap(false);
  text->SetAlignment(TextAnchor::MiddleCenter);
  calls = Draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].topLeft, (Vector2{960 - 65, 550}));
}

TEST_F(TextTest, RichRunsKeepTheirColourBoldnessAndPictures) {
  text->SetColor({1, 1, 1, 0.5f});
  text->SetText("<b>-3</b><color=#FF0000>x</color>");
  auto calls = Draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].bold);
  EXPECT_EQ(calls[0].color, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(calls[1].color, (Color{1, 0, 0, 0.5f}));  // the markup's colour, the text's alpha
  EXPECT_EQ(calls[1].topLeft, (Vector2{930, 570}));

  // A picture takes a line's height of room even when its set has no such sprite.
  text->SetText("a<sprite=\"Nothing\" index=0>b");
  calls = Draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].topLeft, (Vector2{910 + 10 + 20, 570}));

  text->SetText("<b>-3</b><color=#FF0000>x</color>");
  text->SetRichTextEnabled(false);
  calls = Draw();
  EXPECT_EQ(calls[0].text, "<b>-3</b><color=#FF0000>x</color>");
}

}  // namespace
