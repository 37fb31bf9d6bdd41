// Every text of the shipped scenes fits its box in every shipped language, at most shrunk by the
// text's own fitting: a translation never runs over the picture or the text beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "Vantor/Common/Localization/LocaleFile.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/UI/LocalizedText.h"
#include "engine/SceneObject.h"
#include "engine/SystemLanguage.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameWorld.h"

namespace {

using Vantor::Common::Localization::LocalizationManager;

// The test reads the locale tables directly from this folder and also loads the game content from
// it, so the strings and the scenes they are measured in belong together.
const std::filesystem::path kShippedTextsContent = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

// Opens the file in binary so that its bytes, line ends included, reach the game's own parser
// unchanged. The parsed strings are then copied into an ordered map from localization key to text,
// which the test searches by the key of each text component.
std::map<std::string, std::string> ShippedTextsFitStrings(const std::string& language) {
  std::ifstream file(kShippedTextsContent / "Localization" / language / "locale.csv", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  auto locale = Vantor::Common::Localization::LocaleFile::Parse(text.str());
  auto strings = locale.TakeStrings();
  return {strings.begin(), strings.end()};
}

// Climbs from the object to its root and puts each parent's name in front, giving for example
// "Canvas/Panel/Label". The path appears only in failure messages, where an object's name alone
// could stand for several objects.
std::string ShippedTextsFitPathOf(const engine::SceneObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent()) {
    path = parent->GetSceneObject().Name() + "/" + path;
  }
  return path;
}

// The parameter is the name of the scene to load, so each scene is reported as a test of its own.
class ShippedTextsFitTest : public ::testing::TestWithParam<std::string> {};

// Works in two passes over one scene. The first puts the strings of each language into the texts
// that carry a LocalizedText, without changing the game's language. The second loads each language
// for real, reloads the scene and measures the remaining texts as the game wrote them.
TEST_P(ShippedTextsFitTest, EveryLocalizedTextFitsItsBoxInEveryLanguage) {
  std::string why;
  // Measuring needs a draw context, which this target supplies. Without one no fit can be
  // computed, so the test stops here and prints the reason left in `why`.
  std::unique_ptr<engine::OffscreenTarget> target = engine::OffscreenTarget::Create(1920, 1080, why);
  ASSERT_NE(target, nullptr) << why;
  engine::DrawContext& context = target->Context();
  const std::map<std::string, std::map<std::string, std::string>> languages{
      {"Default", ShippedTextsFitStrings("Default")}, {"English", ShippedTextsFitStrings("English")}, {"German", ShippedTextsFitStrings("German")},
      {"French", ShippedTextsFitStrings("French")}};

  testsupport::GameWorld game;
  testsupport::GameWorld::FreshLevel();
  game.SettingsInFolder(kShippedTextsContent);
  ASSERT_TRUE(game.LoadContent(kShippedTextsContent));
  game.StartPlayer();
  ASSERT_TRUE(game.world.LoadSceneNow(GetParam()));
  game.Frames(2);
  int checked = 0;
  for (auto* localized : game.world.FindObjectsOfType<Vantor::Common::UI::LocalizedText>(true)) {
    engine::SceneObject& object = localized->GetSceneObject();
    auto* text = object.GetComponent<engine::ui::Text>();
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    if (!text || !rect) continue;
    // The box is the rectangle in its own local units, the same box that the fitting and the check
    // below receive.
    const engine::Rect local = rect->LocalRect();
    const engine::Vector2 box{local.width, local.height};
    // A box without width or height has no room to measure against, so it is left out and doesn't
    // count as checked.
    if (box.x <= 0.0f || box.y <= 0.0f) continue;
    for (const auto& [language, strings] : languages) {
      auto found = strings.find(localized->LocalizationKey());
      // A key that a language lacks is passed over, so this test judges only the length of
      // translations and not whether they are complete.
      if (found == strings.end()) continue;
      std::string shown = LocalizationManager::ExpandLineBreaks(found->second);
      // A long player name where a text names the player.
      for (std::size_t at; (at = shown.find("%PLAYER_NAME%")) != std::string::npos;) shown.replace(at, 13, "Maximiliane");
      // The string goes into the scene's real component, so it is measured with that component's
      // own settings. This overwrites what the scene showed, and the second pass therefore loads
      // the scene again.
      text->SetText(shown);
      // Asks the text for the size it would shrink to in this box, starting from its authored font
      // size. The check that follows fails only if the string is still too large at that size.
      const float size = text->FittedPixelSize(context, text->FontSize(), box);
      EXPECT_TRUE(text->Fits(context, size, box))
          << GetParam() << ": " << ShippedTextsFitPathOf(object) << " (" << localized->LocalizationKey() << ") in " << language
          << " does not fit " << box.x << "x" << box.y << " even at " << size << " of " << text->FontSize() << ": \""
          << shown << "\"";
      ++checked;
    }
  }
  // Guards against an empty pass: if every text were skipped by the conditions above, no fit would
  // have been tested and the loop would still succeed.
  EXPECT_GT(checked, 0);
  // Texts the game writes itself (the level's plate, the goal lines, the times), in each language
  // as the scene shows them.
  for (engine::SystemLanguage language : {engine::SystemLanguage::German, engine::SystemLanguage::French, engine::SystemLanguage::English}) {
    // The language is loaded before the scene, so texts the game composes while the scene starts
    // are already written in it.
    ASSERT_TRUE(LocalizationManager::LoadLocaleNow(language));
    ASSERT_TRUE(game.world.LoadSceneNow(GetParam()));
    game.Frames(2);
    for (auto* text : game.world.FindObjectsOfType<engine::ui::Text>(true)) {
      engine::SceneObject& object = text->GetSceneObject();
      auto* rect = object.GetComponent<engine::ui::RectTransform>();
      // Texts with a LocalizedText had their turn in the first pass, and an empty text has nothing
      // to measure.
      if (object.GetComponent<Vantor::Common::UI::LocalizedText>() || !rect || text->GetText().empty()) continue;
      const engine::Rect local = rect->LocalRect();
      const engine::Vector2 box{local.width, local.height};
      if (box.x <= 0.0f || box.y <= 0.0f) continue;
      const float size = text->FittedPixelSize(context, text->FontSize(), box);
      EXPECT_TRUE(text->Fits(context, size, box))
          << GetParam() << ": " << ShippedTextsFitPathOf(object) << " in " << engine::SystemLanguageName(language) << " does not fit "
          << box.x << "x" << box.y << ": \"" << text->GetText() << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTextsFitTest,
                         ::testing::Values("Main", "Map", "Level 1", "Level 2", "Level 8", "Level 10", "Bonus Level 1", "Level 22", "Level 24", "Bonus Level 2"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // GoogleTest doesn't accept spaces in parameter names, so only letters
                           // and digits are kept: "Bonus Level 1" becomes "BonusLevel1". The
                           // results must stay distinct, because duplicate names are refused.
                           std::string name;
                           for (char c : info.param) {
                             // The cast is needed because std::isalnum has undefined behaviour for
                             // negative values, which a plain char can hold.
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
