/*
 * Drives a text field with scripted clicks, typing and key presses, and checks its text, its
 * notifications and how it shows selection and caret. The filter rules are tested directly first.
 * The fixture then wires a field to a label and a placeholder and collects what its two events
 * report. Frame numbers in a script start again at 1 with each Run, while the field's focus,
 * selection and text carry over from one Run to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecordingDrawContext.h"
#include "engine/ui/UiScene.h"

namespace {

using namespace engine;
using namespace engine::ui;

TEST(InputFieldFilterTest, EachValidationAdmitsItsCharacters) {
  struct Case {
    CharacterValidation validation;
    std::string current;
    std::string typed;
    int limit;
    std::string expected;
  };
  // The limit covers current and typed text together: "Bob" plus "by" with limit 4 keeps one b; 0
  // means no limit. In the number cases a refused minus or second point is skipped and the digits
  // after it still enter. The literal with the broken byte is split because its hex escape would
  // otherwise take in the b.
  const std::vector<Case> cases = {
      {CharacterValidation::None, "", "Ann\x01\n\tB", 0, "AnnB"},           // control characters never enter
      {CharacterValidation::None, "", "Зоя", 2, "Зо"},                      // the limit counts characters
      {CharacterValidation::None, "", "a\xff" "b", 0, "ab"},                // a broken byte is dropped
      {CharacterValidation::Integer, "", "-12-3.4x", 0, "-1234"},
      {CharacterValidation::Integer, "5", "-", 0, "5"},
      {CharacterValidation::Decimal, "", "-1.5.2,", 0, "-1.52"},
      {CharacterValidation::Alphanumeric, "", "R2-D2 é", 0, "R2D2"},
      {CharacterValidation::Name, "", " Ann  O'Neil-Zoë_2!", 0, "Ann O'Neil-Zoë_2"},
      {CharacterValidation::Name, "Bob", "by", 4, "Bobb"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InputField::Filter(c.current, c.typed, c.validation, c.limit), c.expected) << c.typed;
  }
}

class InputFieldTest : public ::testing::Test {
 protected:
  // The field covers x 760..1160 and y 510..570, so clicks at (960, 540) hit it and those at (100,
  // 100) miss. The Name rules and the limit of 6 hold for each test of the fixture.
  InputFieldTest() {
    SceneObject* object = scene.Element("Name", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 60});
    object->AddComponent<ui::Image>();
    SceneObject* label = scene.Element("Label", object, {0.5f, 0.5f}, {0, 0}, {380, 50});
    text = label->AddComponent<Text>();
    SceneObject* hint = scene.Element("Hint", object, {0.5f, 0.5f}, {0, 0}, {380, 50});
    placeholder = hint->AddComponent<Text>();
    field = object->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetValidation(CharacterValidation::Name);
    field->SetCharacterLimit(6);
    field->OnValueChanged().AddListener([this](const std::string& t) { values.push_back(t); });
    field->OnEndEdit().AddListener([this](const std::string& t) { ended.push_back(t); });
  }

  uitest::UiScene scene;
  InputField* field = nullptr;
  Text* text = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> values;
  std::vector<std::string> ended;
};

// Text from frame 1 is lost, as nothing is selected yet. After "An", the input "n!! Marie" loses
// both exclamation marks and stops at six characters, giving "Ann Ma"; Backspace leaves "Ann M".
// Return ends the edit and drops the focus, so "late" goes nowhere.
TEST_F(InputFieldTest, TypedTextIsFilteredAndCutToTheLimitWhileTheFieldIsSelected) {
  scene.Run(R"([{"frame": 1, "text": "ignored"}, {"frame": 2, "click": [960, 540]}, {"frame": 4, "text": "An"},
                {"frame": 5, "text": "n!! Marie"}, {"frame": 6, "key": "Backspace"}, {"frame": 7, "key": "Return"},
                {"frame": 9, "text": "late"}])",
            10);
  EXPECT_EQ(field->GetText(), "Ann M");
  EXPECT_EQ(values, (std::vector<std::string>{"An", "Ann Ma", "Ann M"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann M"}));
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndCodeSetsTextThroughTheSameRules) {
  scene.Run(R"([{"frame": 1, "click": [960, 540]}, {"frame": 3, "text": "Bo"}, {"frame": 4, "click": [100, 100]},
                {"frame": 6, "text": "b"}])",
            7);
  EXPECT_EQ(ended, (std::vector<std::string>{"Bo"}));
  EXPECT_EQ(EventSystem::Current()->Selected(), nullptr);
  // SetText works without focus and still notifies. The leading spaces are dropped and the cut
  // falls after six characters, not bytes: ë takes two bytes in UTF-8, so "Zoë th" is seven bytes
  // long.
  field->SetText("  Zoë the 2nd");
  EXPECT_EQ(field->GetText(), "Zoë th");
  EXPECT_EQ(values.back(), "Zoë th");
}

TEST_F(InputFieldTest, AFilterSetByCodeRefusesCharactersOnTopOfTheValidation) {
  field->SetText("Ann");
  // No second capital letter, and no "n" right after another.
  field->SetCharacterFilter([](const std::string& before, const std::string& character) {
    const bool capital = character.size() == 1 && character[0] >= 'A' && character[0] <= 'Z';
    const bool hasCapital = before.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos;
    return !(capital && hasCapital) && !(character == "n" && !before.empty() && before.back() == 'n');
  });
  // Setting the filter runs the current text through it again and reports the change: the second n
  // of "Ann" is refused.
  EXPECT_EQ(field->GetText(), "An");
  EXPECT_EQ(values.back(), "An");
  // The first character replaces the selected text, the rest follow it.
  scene.Run(R"([{"frame": 1, "click": [960, 540]}, {"frame": 3, "text": "A"}, {"frame": 4, "text": "nnaBn"}])", 5);
  EXPECT_EQ(field->GetText(), "Anan");
  field->SetCharacterFilter({});
  field->SetText("AnnB");
  EXPECT_EQ(field->GetText(), "AnnB");
}

TEST_F(InputFieldTest, SelectingTheFieldSelectsItsTextSoThatTypingReplacesIt) {
  // Set silently, so that "Player" does not show up in the values compared below.
  field->SetTextWithoutNotify("Player");
  scene.Run(R"([{"frame": 1, "click": [960, 540]}])", 3);
  EXPECT_TRUE(field->IsTextSelected());
  EXPECT_TRUE(text->GetEditMarks().highlight);
  // A character the validation refuses leaves the selection as it is.
  scene.Run(R"([{"frame": 1, "text": "!"}, {"frame": 2, "text": "Zo"}, {"frame": 3, "text": "ë th"}])", 4);
  EXPECT_EQ(field->GetText(), "Zoë th");
  EXPECT_EQ(values, (std::vector<std::string>{"Zo", "Zoë th"}));
  EXPECT_FALSE(field->IsTextSelected());
  EXPECT_FALSE(text->GetEditMarks().highlight);
  // Selected again by a later click, after a press elsewhere.
  scene.Run(R"([{"frame": 1, "click": [100, 100]}, {"frame": 3, "click": [960, 540]}, {"frame": 5, "text": "Bo"}])", 6);
  EXPECT_EQ(field->GetText(), "Bo");
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoë th"}));
}

TEST_F(InputFieldTest, BackspaceClearsASelectedTextAndThenRemovesOneCharacterAtATime) {
  field->SetTextWithoutNotify("Player");
  // With the text still selected, one Backspace removes all of it, which is reported as a single
  // change to "".
  scene.Run(R"([{"frame": 1, "click": [960, 540]}, {"frame": 3, "key": "Backspace"}])", 4);
  EXPECT_EQ(field->GetText(), "");
  EXPECT_TRUE(placeholder->Enabled());
  scene.Run(R"([{"frame": 1, "text": "Ann"}, {"frame": 2, "key": "Backspace"}, {"frame": 4, "key": "Backspace"}])", 5);
  EXPECT_EQ(field->GetText(), "A");
  EXPECT_EQ(values, (std::vector<std::string>{"", "Ann", "An", "A"}));
}

TEST_F(InputFieldTest, TheCaretBlinksOnlyWhileTheFieldIsSelected) {
  field->SetTextWithoutNotify("Ann");
  scene.Run("[]", 2);
  EXPECT_FALSE(field->IsCaretVisible());
  EXPECT_FALSE(text->GetEditMarks().caret);
  // At 60 frames a second: selected on the first frame, then checked in each half of the blink.
  const std::vector<std::pair<int, bool>> phases = {{10, true}, {30, false}, {30, true}, {30, false}};
  // No frame is run here, so the phases count from the click: the checks come after 10, 40, 70 and
  // 100 frames, about ten frames into each half of 30.
  scene.Run(R"([{"frame": 1, "click": [960, 540]}])", 0);
  for (const auto& [frames, visible] : phases) {
    scene.Run("[]", frames);
    EXPECT_EQ(field->IsCaretVisible(), visible) << Time::RealTime();
    EXPECT_EQ(text->GetEditMarks().caret, visible) << Time::RealTime();
  }
  // Typing shows it again at once.
  scene.Run(R"([{"frame": 1, "text": "x"}])", 2);
  EXPECT_TRUE(text->GetEditMarks().caret);
  scene.Run(R"([{"frame": 1, "click": [100, 100]}])", 2);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(field->IsCaretVisible());
  EXPECT_EQ(text->GetEditMarks(), Text::EditMarks{});
}

TEST_F(InputFieldTest, TheTextDrawsTheHighlightBehindItselfAndTheCaretAfterItsEndInItsColour) {
  const Color ink{0.23f, 0.16f, 0.12f, 1.0f};
  text->SetColor(ink);
  text->SetFontSize(40);
  field->SetSelectionColor({0.5f, 0.7f, 0.8f, 0.75f});
  field->SetTextWithoutNotify("Ann");
  scene.Run(R"([{"frame": 1, "click": [960, 540]}])", 3);
  uitest::RecordingDrawContext context;
  scene.canvas->Draw(context);
  std::vector<uitest::RecordingDrawContext::Call> highlight, caret;
  size_t highlightAt = 0, textAt = 0;
  for (size_t i = 0; i < context.calls.size(); ++i) {
    const auto& call = context.calls[i];
    // The field's own image is a fill as well, so highlight and caret are told apart from it by
    // colour; the caret takes the text's colour.
    if (call.kind == "fill" && call.color == field->SelectionColor()) {
      highlight.push_back(call);
      highlightAt = i;
    }
    if (call.kind == "fill" && call.color == ink) caret.push_back(call);
    if (call.kind == "text" && call.text == "Ann") textAt = i;
  }
  ASSERT_EQ(highlight.size(), 1u);
  ASSERT_EQ(caret.size(), 1u);
  EXPECT_LT(highlightAt, textAt);
  // Monospace measure: 3 characters of 20 px from the label's left edge (960 - 190), a 40 px line.
  EXPECT_FLOAT_EQ(highlight[0].quad[0].x, 770.0f);
  EXPECT_FLOAT_EQ(highlight[0].quad[1].x, 830.0f);
  EXPECT_FLOAT_EQ(highlight[0].quad[2].y - highlight[0].quad[1].y, 40.0f);
  EXPECT_FLOAT_EQ(caret[0].quad[0].x, 830.0f);
  EXPECT_FLOAT_EQ(caret[0].quad[2].y - caret[0].quad[1].y, 40.0f);
  EXPECT_FLOAT_EQ(caret[0].quad[2].y, highlight[0].quad[2].y);

  // Once typing has replaced the text, only the caret remains, after the new text; with the text
  // cleared it stands at the start of the line.
  scene.Run(R"([{"frame": 1, "text": "Bo"}])", 2);
  // The context keeps adding to its calls, so they are cleared before each new drawing.
  context.calls.clear();
  scene.canvas->Draw(context);
  ASSERT_EQ(context.Of("fill").size(), 2u);  // the field's image and the caret
  EXPECT_FLOAT_EQ(context.Of("fill").back().quad[0].x, 810.0f);
  scene.Run(R"([{"frame": 1, "text": " "}])", 2);  // a space just typed at the end moves the caret too
  context.calls.clear();
  scene.canvas->Draw(context);
  EXPECT_FLOAT_EQ(context.Of("fill").back().quad[0].x, 830.0f);
  scene.Run(R"([{"frame": 1, "key": "Backspace"}])", 2);
  // The Backspace before this took the space; these two take o and B. An empty text makes no text
  // call, and the hint was never given any text.
  scene.Run(R"([{"frame": 1, "key": "Backspace"}, {"frame": 2, "key": "Backspace"}])", 3);
  context.calls.clear();
  scene.canvas->Draw(context);
  EXPECT_TRUE(context.Of("text").empty());
  EXPECT_FLOAT_EQ(context.Of("fill").back().quad[0].x, 770.0f);
  EXPECT_EQ(context.Of("fill").back().color, ink);
}

}  // namespace
