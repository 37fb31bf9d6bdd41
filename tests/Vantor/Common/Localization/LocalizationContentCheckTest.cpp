/*
 * Runs engine::ValidateContent over localization content and compares the complete list of error
 * strings, so an extra, missing or reordered message fails a test. The fixture class gives each
 * test a private copy of the shared content, which the test then breaks by writing files into it.
 * Expected messages are put together from the same paths with Name(), since the temporary folder
 * differs between runs.
 */
#include "Vantor/Common/Localization/LocalizationContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Vantor/Common/Localization/LocalizationWorld.h"
#include "engine/content/ValidateContent.h"
#include "support/TempFolder.h"

namespace {

using localizationtest::FixtureContent;

// A copy of the localization fixture content to break.
class LocalizationContentCheckTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the temporary folder is ready for the copy.
  // Without the recursive option the subfolders would be left out.
  LocalizationContentCheckTest() {
    std::filesystem::copy(FixtureContent(), Content(), std::filesystem::copy_options::recursive);
  }
  std::filesystem::path Content() const { return folder / "content"; }
  // Messages carry paths with forward slashes, hence generic_string().
  std::string Name(const std::string& relative) const { return (Content() / relative).generic_string(); }
  // Replaces a file that exists and creates missing parent folders for a new one. Binary mode
  // keeps the line ends exactly as given.
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((Content() / relative).parent_path());
    std::ofstream(Content() / relative, std::ios::binary) << text;
  }

  testsupport::TempFolder folder;
};

TEST_F(LocalizationContentCheckTest, ContentWhoseLanguagesHaveEveryKeyIsValid) {
  // Nothing is written here, so the shared fixture can be checked directly instead of the copy.
  EXPECT_EQ(engine::ValidateContent(FixtureContent()), std::vector<std::string>{});
}

TEST_F(LocalizationContentCheckTest, AKeyASceneShowsThatALanguageLacksIsReportedWithItsPlace) {
  // The new German table has only title, so two_lines, which Canvas/Note shows, is now missing
  // from German alone.
  Write("Localization/German/locale.csv", "title;Optionen\n");
  EXPECT_EQ(engine::ValidateContent(Content()),
            (std::vector<std::string>{Name("scenes/Options.json") + ": object \"Canvas/Note\": LocalizedText key "
                                                                   "\"two_lines\" is missing from " +
                                      Name("Localization/German/locale.csv")}));
}

TEST_F(LocalizationContentCheckTest, KeysOfTemplatesAndInactiveObjectsAreCheckedToo) {
  // The raw string keeps the JSON quotes unescaped. Label is both a child and inactive, so a check
  // that looked only at active objects or only at roots would miss its key.
  Write("templates/ui.json", R"({"templates": [{"id": "ui/Hint", "object": {"name": "Hint", "children": [
    {"name": "Label", "active": false, "components": [{"type": "Text"},
      {"type": "LocalizedTextMesh", "localizationKey": "hint"}]}]}}]})");
  const std::string hint = ": object \"Hint/Label\": LocalizedTextMesh key \"hint\" is missing from ";
  // The part after # is the place within the JSON file: entry 0 of its templates array.
  const std::string where = Name("templates/ui.json") + "#/templates/0";
  EXPECT_EQ(engine::ValidateContent(Content()),
            (std::vector<std::string>{where + hint + Name("Localization/Default/locale.csv"),
                                      where + hint + Name("Localization/English/locale.csv"),
                                      where + hint + Name("Localization/German/locale.csv")}));
}

TEST_F(LocalizationContentCheckTest, LocaleFoldersThemselvesAreChecked) {
  Write("Localization/English/locale.csv", "title;Options\ntwo_lines;A\\nB\ntitle;Again\n");
  Write("Localization/english/locale.csv", "title;x\ntwo_lines;y\n");
  // Writing a picture creates the French folder without a locale.csv. The one French error
  // expected is the missing table, not one error for each key.
  Write("Localization/French/logo.png", "");
  const std::vector<std::string> errors = engine::ValidateContent(Content());
  // The order is by character code, which puts the capital E and F before the lowercase e.
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                Name("Localization/English/locale.csv") + ": line 3: duplicate key \"title\" (the first text is kept)",
                Name("Localization/French/locale.csv") + ": missing or unreadable",
                Name("Localization/english") + ": not a language folder: the game reads only folders named after a "
                                               "language (\"English\", \"German\", ...) and \"Default\""}));
}

}  // namespace
