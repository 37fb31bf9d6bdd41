// The shipped main menu's language flags, on the menu and in the options: each shipped language has
// one, and clicking it rebuilds the menu in that language and remembers the choice.
#include <gtest/gtest.h>

#include <string>

#include "Game/Main/MenuWorld.h"
#include "Game/Main/Options.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using menutest::MenuWorld;
using Vantor::Common::Localization::LocalizationManager;

// A no-break space, as French puts before "!", "?" and ":".
const std::string kMainMenuLanguagesNbsp = "\xC2\xA0";

std::string MainMenuLanguagesGreeting(const MenuWorld& game) {
  return game.Component<engine::ui::Text>("Greeting")->GetText();
}

TEST(MainMenuLanguagesTest, EveryShippedLanguageHasItsFlag) {
  MenuWorld game;
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build());
  struct Flag {
    const char* object;
    const char* sprite;
  };
  // The options' flags are dressed when the window first opens.
  game.Component<Main::Options>("Options")->Show();
  game.Settle();
  for (const std::string where : {"", "Options"}) {
    for (const Flag& flag : {Flag{"English", "sprites/Main/FlagEn"}, Flag{"German", "sprites/Main/FlagDe"},
                             Flag{"French", "sprites/Main/FlagFr"}}) {
      const std::string name = where + flag.object;
      auto* button = game.Component<engine::ui::Button>(name);
      ASSERT_NE(button, nullptr) << name;
      EXPECT_EQ(button->GetImage()->GetSprite()->Id(), flag.sprite) << name;
      ASSERT_NE(button->GetSpriteState().highlightedSprite, nullptr) << name;
      EXPECT_EQ(button->GetSpriteState().highlightedSprite->Id(), std::string(flag.sprite) + "Lit") << name;
      // The menu opens in English: only that flag cannot be pressed.
      EXPECT_EQ(button->Interactable(), std::string(flag.object) != "English") << name;
    }
  }
}

TEST(MainMenuLanguagesTest, TheFrenchFlagRebuildsTheMenuInFrench) {
  MenuWorld game;
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build());
  EXPECT_EQ(MainMenuLanguagesGreeting(game), "Hello, Ann! Not you? Change player");

  game.Component<engine::ui::Button>("French")->Press();
  game.Frames(30);
  EXPECT_EQ(LocalizationManager::CurrentLanguege(), engine::SystemLanguage::French);
  EXPECT_EQ(engine::Settings::GetString("Languege", ""), "French");
  EXPECT_EQ(MainMenuLanguagesGreeting(game),
            "Salut, Ann" + kMainMenuLanguagesNbsp + "! Pas toi" + kMainMenuLanguagesNbsp + "? Change de joueur");
  EXPECT_EQ(game.Component<engine::ui::Text>("LanguageLabel")->GetText(), "Langue");
  EXPECT_FALSE(game.Component<engine::ui::Button>("French")->Interactable());
  EXPECT_TRUE(game.Component<engine::ui::Button>("English")->Interactable());

  // The options offer the same choice.
  game.Component<Main::Options>("Options")->Show();
  game.Settle();
  game.Component<engine::ui::Button>("OptionsEnglish")->Press();
  game.Frames(30);
  EXPECT_EQ(engine::Settings::GetString("Languege", ""), "English");
  EXPECT_EQ(MainMenuLanguagesGreeting(game), "Hello, Ann! Not you? Change player");
}

}  // namespace
