/*
 * Drives LocalizationManager through whole frames of a test world and checks which language it
 * picks, which texts and pictures it serves, and what it stores. Loading happens in routines, so
 * the tests create the manager or start LoadLocale, step the world until IsInited() is true, and
 * only then look at the results. The locale files have to be written before the world is built,
 * because its constructor loads the content folder. The chosen language also goes into the
 * "Languege" setting, which a later start reads back. The last tests follow pictures arriving over
 * several frames and a language switch that reloads the scene.
 */
#include "Vantor/Common/Localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Common/Localization/LocalizationWorld.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::SystemLanguage;
using localizationtest::FixtureContent;
using localizationtest::LocaleFolders;
using localizationtest::LocalizationWorld;
using Vantor::Common::Localization::LocalizationManager;

// Every language folder the fallback tests need, each saying which file it is.
class LocalizationManagerTest : public ::testing::Test {
 protected:
  // Each title is the name of its own folder, so GetString("title") tells which file was loaded.
  void WriteAll() const {
    folders.Write("English", "title;English\n");
    folders.Write("German", "title;German\n");
    folders.Write("French", "title;French\n");
    folders.Write("Default", "title;Default\n");
  }

  LocaleFolders folders;
};

TEST_F(LocalizationManagerTest, KeysShowUntilTheFirstTableIsInPlace) {
  WriteAll();
  LocalizationWorld game(folders.Content());
  // Asking before any manager was requested is allowed: the answer is false, and GetString gives
  // the key back.
  EXPECT_FALSE(LocalizationManager::IsInited());
  EXPECT_EQ(LocalizationManager::GetString("title"), "title");
  // Creating the manager does not load the table on the spot. Until frames have run, texts are
  // still keys and pictures are null.
  LocalizationManager::Instance();
  EXPECT_FALSE(LocalizationManager::IsInited());
  EXPECT_EQ(LocalizationManager::GetString("title"), "title");
  EXPECT_EQ(LocalizationManager::GetImage("logo.png"), nullptr);
  ASSERT_TRUE(game.RunUntilInited());
  EXPECT_EQ(LocalizationManager::GetString("title"), "English");
  EXPECT_EQ(LocalizationManager::CurrentLanguege(), SystemLanguage::English);
}

TEST_F(LocalizationManagerTest, GetStringGivesTheKeyForAMissingOrEmptyKey) {
  WriteAll();
  LocalizationWorld game(folders.Content());
  LocalizationManager::Instance();
  ASSERT_TRUE(game.RunUntilInited());
  EXPECT_EQ(LocalizationManager::GetString("no_such_key"), "no_such_key");
  // An empty key follows the same rule as a missing one: the key comes back, here an empty string.
  EXPECT_EQ(LocalizationManager::GetString(""), "");
  EXPECT_EQ(LocalizationManager::GetText(""), "");
}

// Where the first load starts: the language given, else the stored setting, else the device's.
TEST_F(LocalizationManagerTest, TheLanguageIsChosenByArgumentThenSettingThenDevice) {
  WriteAll();
  struct Case {
    const char* name;
    SystemLanguage argument;
    const char* stored;  // null: no setting
    const char* lang;
    const char* lcAll;
    const char* shown;
  };
  // Values that do not name a language exactly are passed over, and the device language decides.
  // "Unknown" is different: it is accepted as a stored value and leads to English, although the
  // device says French.
  const std::vector<Case> cases = {
      {"the argument wins", SystemLanguage::German, "French", "fr_FR.UTF-8", nullptr, "German"},
      {"then the stored setting", SystemLanguage::Unknown, "German", "fr_FR.UTF-8", nullptr, "German"},
      {"then the device language", SystemLanguage::Unknown, nullptr, "fr_FR.UTF-8", nullptr, "French"},
      {"LC_ALL outranks LANG", SystemLanguage::Unknown, nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", "French"},
      {"a device without a language falls back to English", SystemLanguage::Unknown, nullptr, "C", nullptr, "English"},
      {"a number is not a stored language", SystemLanguage::Unknown, "15", "fr_FR.UTF-8", nullptr, "French"},
      {"a list is not a stored language", SystemLanguage::Unknown, "German, English", "fr_FR", nullptr, "French"},
      {"another spelling is not a stored language", SystemLanguage::Unknown, "german", "fr_FR", nullptr, "French"},
      {"a path is not a stored language", SystemLanguage::Unknown, "../content/Localization/German", "fr_FR",
       nullptr, "French"},
      {"a stored Unknown starts from English", SystemLanguage::Unknown, "Unknown", "fr_FR", nullptr, "English"},
  };
  for (const Case& c : cases) {
    // A new world for each case brings its own settings file, so the language stored by one case
    // cannot decide the next.
    LocalizationWorld game(folders.Content(), c.lang);
    // This has to follow the world's construction, which clears the locale variables. LC_ALL is
    // among those the world puts back at its end, so the value does not leak into the next case.
    if (c.lcAll) ::setenv("LC_ALL", c.lcAll, 1);
    if (c.stored) engine::Settings::SetString("Languege", c.stored);
    // The routine is started directly, on a plain behaviour, because Instance() takes no language
    // argument.
    game.world.CreateObject("Loader")->AddComponent<engine::Behaviour>()->StartRoutine(
        LocalizationManager::LoadLocale(c.argument));
    ASSERT_TRUE(game.RunUntilInited()) << c.name;
    // Three more frames would bring out a later load that replaced the first choice.
    game.Run(3);
    EXPECT_EQ(LocalizationManager::GetString("title"), c.shown) << c.name;
    // The language that was loaded is stored, whatever stood there before: a stored "15" ends as
    // "French".
    EXPECT_EQ(engine::Settings::GetString("Languege"), c.shown) << c.name;
  }
}

TEST_F(LocalizationManagerTest, AStoredLanguageWithoutAFolderFallsBackToEnglishAndIsStoredSo) {
  folders.Write("English", "title;English\n");
  LocalizationWorld game(folders.Content());
  // The setting must be in place before the manager starts, since the first load reads it.
  engine::Settings::SetString("Languege", "German");
  LocalizationManager::Instance();
  ASSERT_TRUE(game.RunUntilInited());
  EXPECT_EQ(LocalizationManager::GetString("title"), "English");
  EXPECT_EQ(LocalizationManager::CurrentLanguege(), SystemLanguage::English);
  EXPECT_EQ(engine::Settings::GetString("Languege"), "English");
  // GetString reads the setting through the class, so the file is read as well to show that the
  // value reached the disk.
  EXPECT_NE(game.StoredOnDisk().find(R"("Languege": "English")"), std::string::npos) << game.StoredOnDisk();
}

TEST_F(LocalizationManagerTest, WithoutEnglishTheDefaultFolderIsUsedAsUnknown) {
  folders.Write("Default", "title;Default\n");
  // The device asks for German, which has no folder, and English has none either, so the search
  // ends at Default.
  LocalizationWorld game(folders.Content(), "de_DE.UTF-8");
  LocalizationManager::Instance();
  ASSERT_TRUE(game.RunUntilInited());
  EXPECT_EQ(LocalizationManager::GetString("title"), "Default");
  EXPECT_EQ(LocalizationManager::CurrentLanguege(), SystemLanguage::Unknown);
  // Default is no language of its own and is stored as "Unknown", a value from which the next
  // start tries English first.
  EXPECT_EQ(engine::Settings::GetString("Languege"), "Unknown");
  EXPECT_EQ(LocalizationManager::Instance()->CurrentLocaleFolder().filename(), "Default");
}

TEST_F(LocalizationManagerTest, WithNoFileAtAllAnEmptyTableShowsKeys) {
  // The content folder exists but has no Localization folder in it, so each step of the fallback
  // fails.
  std::filesystem::create_directories(folders.Content());
  LocalizationWorld game(folders.Content());
  LocalizationManager::Instance();
  // Initialization still completes with no file to read, so code that waits for it is not held up
  // forever.
  ASSERT_TRUE(game.RunUntilInited());
  EXPECT_EQ(LocalizationManager::GetString("title"), "title");
  EXPECT_EQ(LocalizationManager::CurrentLanguege(), SystemLanguage::Unknown);
  // There is a locale object even now; only its table is empty.
  ASSERT_NE(LocalizationManager::Instance()->CurrentLocale(), nullptr);
  EXPECT_TRUE(LocalizationManager::Instance()->CurrentLocale()->Strings().empty());
  // Nor can the missing folder be listed for pictures.
  EXPECT_EQ(engine::Log::LastWarning().rfind("Cant use system.IO", 0), 0u) << engine::Log::LastWarning();
}

TEST_F(LocalizationManagerTest, RepeatedKeysAreLoggedOnceWithTheFirstTextKept) {
  folders.Write("English", "title;Hello\r\ntitle;Again\r\nnote;a;b\r\nbroken\r\n\r\n");
  LocalizationWorld game(folders.Content());
  LocalizationManager::Instance();
  ASSERT_TRUE(game.RunUntilInited());
  EXPECT_EQ(LocalizationManager::GetString("title"), "Hello");
  EXPECT_EQ(LocalizationManager::GetString("note"), "a");
  // The line without a semicolon made no entry, so the lookup gives back the key, which has the
  // same spelling.
  EXPECT_EQ(LocalizationManager::GetString("broken"), "broken");
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_EQ(engine::Log::LastError(), "Duplicates found: title; ");
}

TEST_F(LocalizationManagerTest, AFileStartingWithAByteOrderMarkFindsItsFirstKey) {
  folders.Write("English", "\xEF\xBB\xBF" "title;Hello\n");
  LocalizationWorld game(folders.Content());
  LocalizationManager::Instance();
  ASSERT_TRUE(game.RunUntilInited());
  EXPECT_EQ(LocalizationManager::GetString("title"), "Hello");
}

TEST_F(LocalizationManagerTest, BackslashNBecomesALineBreakInShownTexts) {
  // In the file the second text reads a\b\\nc. Only a backslash directly followed by n is
  // replaced, so \b stays, and of the pair before the n the first backslash stays while the second
  // goes into the line break.
  folders.Write("English", "two;first\\nsecond\nplain;a\\b\\\\nc\n");
  LocalizationWorld game(folders.Content());
  LocalizationManager::Instance();
  ASSERT_TRUE(game.RunUntilInited());
  // GetString gives the text as it stands in the table; GetText is the one that turns the two
  // characters into a line break.
  EXPECT_EQ(LocalizationManager::GetString("two"), "first\\nsecond");
  EXPECT_EQ(LocalizationManager::GetText("two"), "first\nsecond");
  EXPECT_EQ(LocalizationManager::GetText("plain"), "a\\b\\\nc");
}

TEST(LocalizationImagesTest, EveryPictureOfTheFolderLoadsAndABrokenOneIsSkipped) {
  LocalizationWorld game(FixtureContent());
  // Listening starts before the manager exists, so the first event is not missed. That event still
  // sees title=title: StringsLoaded is delivered before the new table answers lookups.
  game.events.Listen();
  LocalizationManager::Instance();
  ASSERT_TRUE(game.RunUntilInited());
  // Being inited covers the strings only. The pictures need further frames, and each one that
  // loads sends its own ImageLoaded.
  game.Run(10);
  // Flags/flag.png, broken.png (not a picture), logo.png; readme.txt is no picture file.
  EXPECT_EQ(game.events.seen, (std::vector<std::string>{"StringsLoaded title=title", "ImageLoaded title=Options",
                                                        "ImageLoaded title=Options"}));
  const auto& images = LocalizationManager::Instance()->CurrentLocale()->Images();
  ASSERT_EQ(images.size(), 2u);
  const engine::Sprite* logo = LocalizationManager::GetImage("logo.png");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->Size(), (engine::Vector2{0.4f, 0.2f}));
  EXPECT_EQ(logo->Pivot(), (engine::Vector2{0.0f, 0.0f}));
  // The picture lies in the Flags subfolder but is found by its bare file name.
  EXPECT_NE(LocalizationManager::GetImage("flag.png"), nullptr);
  EXPECT_EQ(LocalizationManager::GetImage("broken.png"), nullptr);
  // One warning in all: the broken picture causes it, while readme.txt is passed over silently.
  EXPECT_EQ(engine::Log::WarningCount(), 1);
  EXPECT_NE(engine::Log::LastWarning().find("broken.png"), std::string::npos) << engine::Log::LastWarning();
}

TEST(LocalizationImagesTest, ASwitchDuringImageLoadingKeepsEachLanguagesPicturesApart) {
  LocalizationWorld game(FixtureContent());
  // The manager's own first load is already under way, so the second load needs another behaviour
  // to run it.
  engine::Behaviour* host = game.world.CreateObject("Loader")->AddComponent<engine::Behaviour>();
  LocalizationManager::Instance();
  ASSERT_TRUE(game.RunUntilInited());
  // English pictures are still arriving when German takes over.
  host->StartRoutine(LocalizationManager::LoadLocale(SystemLanguage::German));
  game.Run(12);
  EXPECT_EQ(LocalizationManager::CurrentLanguege(), SystemLanguage::German);
  const auto& images = LocalizationManager::Instance()->CurrentLocale()->Images();
  // An English picture landing in the German locale would show as a second entry, or as a logo of
  // 0.4 by 0.2 instead of 0.6 by 0.3.
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(LocalizationManager::GetImage("logo.png")->Size(), (engine::Vector2{0.6f, 0.3f}));
}

// A manager of the screen, which waits for the next scene switch once its scene is torn down.
class ScreenManager : public Vantor::Utils::Singleton::SceneSingleton<ScreenManager> {
 public:
  // Nothing to set up: the test only asks whether an instance can be had.
  void Init() override {}
};

TEST(LocalizationSwitchTest, SwitchingReloadsTheSceneInTheNewLanguageAndAnnouncesTheSwitch) {
  LocalizationWorld game(FixtureContent());
  LocalizationManager::Instance();
  ASSERT_TRUE(game.RunUntilInited());
  ASSERT_TRUE(game.world.LoadSceneNow("Options"));
  game.Run(10);  // the English pictures
  ASSERT_NE(ScreenManager::Instance(), nullptr);
  auto title = [&game] { return game.world.Find("Title")->GetComponent<engine::ui::Text>()->GetText(); };
  EXPECT_EQ(title(), "Options");
  // The reference turns false once its object is destroyed, which proves that the scene was
  // reloaded and not just given new texts.
  engine::Ref<engine::SceneObject> oldTitle(game.world.Find("Title"));
  // Starting to listen only now keeps the English load out of the expected events.
  game.events.Listen();

  engine::RoutineHandle switching = LocalizationManager::SwitchLanguege(SystemLanguage::German);
  // The limit of 20 frames turns a switch that never finishes into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 20 && switching.IsRunning(); ++i) game.world.Step();
  EXPECT_FALSE(switching.IsRunning());
  EXPECT_FALSE(oldTitle);
  EXPECT_EQ(title(), "Optionen");
  EXPECT_EQ(game.world.Find("Note")->GetComponent<engine::ui::Text>()->GetText(), "Erste Zeile\nzweite Zeile");
  EXPECT_EQ(engine::Settings::GetString("Languege"), "German");
  // StringsLoaded still sees the English title, as the old table answers until the new one is in
  // place. The switcher event comes last.
  EXPECT_EQ(game.events.seen,
            (std::vector<std::string>{"StringsLoaded title=Options", "ImageLoaded title=Optionen", "SceneSwitcher 2"}));
  // The screen's own manager came back after the reload.
  EXPECT_NE(ScreenManager::Instance(), nullptr);
  game.Run(5);
  // The German logo took its own size.
  auto& logo = engine::ui::RectTransform::Of(*game.world.Find("Logo"));
  // The German logo measures 0.6 by 0.3 and the rect 60 by 30, a factor of 100.
  EXPECT_EQ(logo.SizeDelta(), (engine::Vector2{60.0f, 30.0f}));
}

}  // namespace
