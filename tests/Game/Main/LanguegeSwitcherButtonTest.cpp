/*
 * Loads the language screen from the "game" test content and checks how its buttons look, which of
 * them can be pressed and what a press changes. The fixture brings the localization up before
 * loading the scene, while the free-standing wait test loads the scene first and creates the
 * manager later. A press is followed by several frames, after which the title text, the manager's
 * current language and the stored "Languege" setting are compared.
 */
#include "Game/Main/LanguegeSwitcherButton.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/Main/SelectLanguegeButton.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/Localization/LocalizationWorld.h"
#include "engine/content/ValidateContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::SystemLanguage;
using localizationtest::FixtureContent;
using localizationtest::LocalizationWorld;
using Vantor::Common::Localization::LocalizationManager;

class LanguegeSwitcherButtonTest : public ::testing::Test {
 protected:
  LanguegeSwitcherButtonTest() {
    // The start-up scene has loaded the first language before this screen opens.
    LocalizationManager::Instance();
    EXPECT_TRUE(game.RunUntilInited());
    EXPECT_TRUE(game.world.LoadSceneNow("Languages"));
  }

  // Looks the button up afresh on each call, because a language change replaces the screen and a
  // reference kept from before would dangle. The name must exist in the scene, as the result is
  // dereferenced unchecked.
  engine::ui::Button& ButtonOf(const std::string& name) {
    return *game.world.Find(name)->GetComponent<engine::ui::Button>();
  }
  // The sprite ids the button shows: normal, highlighted, pressed, selected, disabled.
  std::string Looks(const std::string& name) {
    engine::ui::Button& button = ButtonOf(name);
    // An empty sprite slot becomes "-", so the string has five fields whatever the button leaves
    // unset.
    auto id = [](const engine::Sprite* sprite) { return sprite ? sprite->Id() : std::string("-"); };
    const engine::ui::SpriteState& state = button.GetSpriteState();
    return id(button.GetImage()->GetSprite()) + " " + id(state.highlightedSprite) + " " + id(state.pressedSprite) +
           " " + id(state.selectedSprite) + " " + id(state.disabledSprite);
  }
  std::string Title() { return game.world.Find("Title")->GetComponent<engine::ui::Text>()->GetText(); }

  LocalizationWorld game{FixtureContent("game")};
};

TEST_F(LanguegeSwitcherButtonTest, ButtonsWearTheirLanguagesLooksBeforeTheirFirstFrame) {
  // Loading alone applies nothing: German still wears its authored sprite until one frame has run.
  EXPECT_EQ(Looks("German"), "sprites/Plain - - - -");
  game.Run(1);
  EXPECT_EQ(Looks("English"), "sprites/EnNormal sprites/EnLit sprites/EnPressed - sprites/EnPressed");
  EXPECT_EQ(Looks("German"), "sprites/DeNormal sprites/DeLit sprites/DePressed - sprites/DePressed");
  // No entry for French: the button keeps what was authored.
  EXPECT_EQ(Looks("French"), "sprites/Plain - sprites/EnPressed - -");
  EXPECT_EQ(Looks("Current"), "sprites/EnNormal sprites/EnLit sprites/EnPressed - sprites/EnPressed");
}

TEST_F(LanguegeSwitcherButtonTest, TheButtonOfTheLanguageInUseIsNotInteractable) {
  game.Run(3);
  EXPECT_FALSE(ButtonOf("English").Interactable());
  EXPECT_TRUE(ButtonOf("German").Interactable());
  EXPECT_TRUE(ButtonOf("French").Interactable());
  // Pressing the language in use must change nothing; the five frames give an unwanted rebuild
  // time to show up in the title.
  ButtonOf("English").Press();
  game.Run(5);
  EXPECT_EQ(Title(), "Languages");
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(LanguegeSwitcherButtonTest, PressingALanguageRebuildsTheScreenInIt) {
  game.Run(3);
  EXPECT_EQ(Title(), "Languages");
  // The Ref turns false once its object is destroyed, which is how the test sees that the screen
  // was replaced and not merely relabelled.
  engine::Ref<engine::SceneObject> oldScreen(game.world.Find("Canvas"));
  ButtonOf("German").Press();
  game.Run(6);
  EXPECT_FALSE(oldScreen);
  EXPECT_EQ(Title(), "Sprachen");
  EXPECT_EQ(LocalizationManager::CurrentLanguege(), SystemLanguage::German);
  EXPECT_EQ(engine::Settings::GetString("Languege"), "German");
  EXPECT_TRUE(ButtonOf("English").Interactable());
  EXPECT_FALSE(ButtonOf("German").Interactable());
  EXPECT_EQ(Looks("Current"), "sprites/DeNormal sprites/DeLit sprites/DePressed - sprites/DePressed");
}

TEST_F(LanguegeSwitcherButtonTest, ALanguageWithoutItsFolderEndsInEnglish) {
  game.Run(3);
  // French can be pressed, yet the outcome is English, and the stored setting is English too, so
  // the next start does not ask for French again.
  ButtonOf("French").Press();
  game.Run(6);
  EXPECT_EQ(Title(), "Languages");
  EXPECT_EQ(engine::Settings::GetString("Languege"), "English");
  EXPECT_FALSE(ButtonOf("English").Interactable());
}

TEST(LanguegeButtonsWaitTest, ButtonsWaitForTheFirstLanguage) {
  LocalizationWorld game(FixtureContent("game"));
  ASSERT_TRUE(game.world.LoadSceneNow("Languages"));
  game.Run(3);
  auto* german = game.world.Find("German")->GetComponent<engine::ui::Button>();
  auto* current = game.world.Find("Current")->GetComponent<engine::ui::Button>();
  EXPECT_EQ(german->GetImage()->GetSprite()->Id(), "sprites/Plain");
  EXPECT_EQ(current->GetImage()->GetSprite()->Id(), "sprites/Plain");
  // The setting has to be written before Instance() creates the manager, which takes its first
  // language from it. The two button pointers stay valid here, as the first load does not rebuild
  // the scene.
  engine::Settings::SetString("Languege", "German");
  LocalizationManager::Instance();
  game.Run(3);
  EXPECT_EQ(german->GetImage()->GetSprite()->Id(), "sprites/DeNormal");
  EXPECT_FALSE(german->Interactable());
  EXPECT_EQ(current->GetImage()->GetSprite()->Id(), "sprites/DeNormal");
}

TEST(LanguegeContentTest, TheLanguageScreenIsValidContent) {
  EXPECT_EQ(engine::ValidateContent(FixtureContent("game")), std::vector<std::string>{});
}

}  // namespace
