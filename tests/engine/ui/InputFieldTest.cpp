#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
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
  InputFieldTest() {
    SceneObject* object = scene.Element("Name", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 60});
    object->AddComponent<ui::Image>();
    SceneObject* label = scene.Element("Label", object, {0.5f, 0.5f}, {0, 0}, {380, 50});
    text = label->AddComponent<Text>();
    SceneObject* hint = scene.Element("Hint", object, {0.5f, 0.5f}, {0, 0}, {380, 50});
    placeholder = hint->AddComponent<Text>();
    field = object->AddComponent<InputField>();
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
  EXPECT_EQ(field->GetText(), "An");
  EXPECT_EQ(values.back(), "An");
  scene.Run(R"([{"frame": 1, "click": [960, 540]}, {"frame": 3, "text": "nnaBn"}])", 4);
  EXPECT_EQ(field->GetText(), "Anan");
  field->SetCharacterFilter({});
  field->SetText("AnnB");
  EXPECT_EQ(field->GetText(), "AnnB");
}

}  // namespace
