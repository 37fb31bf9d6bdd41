/*
 * Checks that LocalizedText and LocalizedTextMesh write the current language's string for their
 * key into the text component on the same object. The fixture writes small locale files, builds a
 * world over them and waits until the manager is ready; the tests then create keyed objects and
 * read back the text. A disabled component takes up a language change when it is enabled again.
 */
#include "Vantor/Common/UI/LocalizedText.h"

#include <gtest/gtest.h>

#include <string>

#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/Localization/LocalizationWorld.h"
#include "Vantor/Common/UI/LocalizedTextMesh.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace {

using engine::SystemLanguage;
using localizationtest::LocaleFolders;
using localizationtest::LocalizationWorld;
using Vantor::Common::Localization::LocalizationManager;
using Vantor::Common::UI::LocalizedText;
using Vantor::Common::UI::LocalizedTextMesh;

class LocalizedTextTest : public ::testing::Test {
 protected:
  LocalizedTextTest() {
    // The file holds a backslash followed by n, not a line break, since each line is one key and
    // value; the break appears only in the shown text.
    folders.Write("English", "title;Options\nlines;First\\nSecond\nblank;\n");
    folders.Write("German", "title;Optionen\n");
    game = std::make_unique<LocalizationWorld>(folders.Content());
    LocalizationManager::Instance();
    EXPECT_TRUE(game->RunUntilInited());
  }

  // A text element with a keyed text, enabled at once.
  engine::ui::Text* Keyed(const std::string& key) {
    engine::SceneObject* object = game->world.CreateObject(key);
    auto* text = object->AddComponent<engine::ui::Text>();
    text->SetText("authored");
    // Adding the component to an inactive object lets the key be set before the component is
    // enabled, so the enabling itself must replace "authored".
    object->SetActive(false);
    object->AddComponent<LocalizedText>()->SetLocalizationKey(key);
    object->SetActive(true);
    return text;
  }

  LocaleFolders folders;
  std::unique_ptr<LocalizationWorld> game;
};

TEST_F(LocalizedTextTest, ShowsTheTextOfItsKey) {
  struct Case {
    const char* key;
    const char* shown;
  };
  // An unknown key shows itself, while a known key with an empty value shows nothing.
  for (const Case& c : {Case{"title", "Options"}, Case{"lines", "First\nSecond"}, Case{"missing_key", "missing_key"},
                        Case{"", ""}, Case{"blank", ""}}) {
    EXPECT_EQ(Keyed(c.key)->GetText(), c.shown) << c.key;
  }
}

TEST_F(LocalizedTextTest, ShowsTheCurrentLanguageEachTimeItIsEnabled) {
  engine::ui::Text* text = Keyed("title");
  engine::SceneObject& object = text->GetSceneObject();
  object.SetActive(false);
  // A separate object runs the loading, as the text's own object is inactive.
  game->world.CreateObject("Loader")->AddComponent<engine::Behaviour>()->StartRoutine(
      LocalizationManager::LoadLocale(SystemLanguage::German));
  game->Run(3);
  EXPECT_EQ(text->GetText(), "Options");
  object.SetActive(true);
  EXPECT_EQ(text->GetText(), "Optionen");
}

TEST_F(LocalizedTextTest, TheMeshVariantShowsInAUiTextOrAWorldText) {
  engine::SceneObject* ui = game->world.CreateObject("Ui");
  auto* uiText = ui->AddComponent<engine::ui::Text>();
  ui->AddComponent<LocalizedTextMesh>()->SetLocalizationKey("lines");
  EXPECT_EQ(uiText->GetText(), "First\nSecond");

  engine::SceneObject* world = game->world.CreateObject("World");
  auto* worldText = world->AddComponent<engine::TextRenderer>();
  world->AddComponent<LocalizedTextMesh>()->SetLocalizationKey("title");
  EXPECT_EQ(worldText->Text(), "Options");
}

TEST_F(LocalizedTextTest, AnObjectWithoutATextIsReported) {
  // The counters are static, so warnings from earlier tests could otherwise satisfy the check.
  engine::Log::ResetCounters();
  game->world.CreateObject("Bare")->AddComponent<LocalizedText>()->SetLocalizationKey("title");
  EXPECT_GE(engine::Log::WarningCount(), 1);
  EXPECT_NE(engine::Log::LastWarning().find("LocalizedText on \"Bare\""), std::string::npos) << engine::Log::LastWarning();
}

}  // namespace
