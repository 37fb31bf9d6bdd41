/*
 * Writes tiny content projects to a temporary folder, runs engine::ValidateContent on them and
 * searches the returned messages for button calls that cannot do their job. The scene text is put
 * together from JSON fragments, so each case states only the objects it is about.
 */
#include "Game/Main/ButtonTargetsContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ValidateContent.h"
#include "support/TempFolder.h"

namespace {

// A content folder of one scene "Test" holding the given objects.
std::vector<std::string> ButtonTargetsValidateScene(const std::string& objects) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "scenes");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before validation reads it.
  std::ofstream(folder.Path() / "project.json") << R"({"scenes": [{"name": "Test", "file": "scenes/Test.json"}]})";
  // The objects go unchanged into the array, so several must already be separated by commas.
  std::ofstream(folder.Path() / "scenes" / "Test.json") << R"({"objects": [)" + objects + "]}";
  return engine::ValidateContent(folder.Path());
}

// Looks for part of a message, so unrelated errors do not matter; an empty list gives false.
bool ButtonTargetsAnyMentions(const std::vector<std::string>& errors, const std::string& words) {
  for (const std::string& error : errors) {
    if (error.find(words) != std::string::npos) return true;
  }
  return false;
}

// The options land inside the LevelMenu component right after its window entry, so they must be
// empty or begin with a comma.
std::string ButtonTargetsMenu(const std::string& options) {
  return R"({"id": "menu", "name": "Menu", "components": [{"type": "LevelMenu", "window": "#box")" + options +
         R"(}], "children": [{"id": "box", "name": "Box", "active": false}]},
    {"id": "options", "name": "Options", "components": [{"type": "Window", "window": "#optionsBox"}],
     "children": [{"id": "optionsBox", "name": "OptionsBox", "active": false}]},
    {"name": "OptionsButton", "components": [{"type": "Button", "onClick": [
      {"target": "#menu", "component": "LevelMenu", "method": "Options"}]}]})";
}

TEST(ButtonTargetsContentCheckTest, AnOptionsButtonWithoutItsWindowIsFlagged) {
  struct Row {
    std::string options;
    bool flagged;
  };
  // The two scenes differ only in the optionsWindow entry, so it alone decides whether the message
  // appears.
  for (const Row& row : {Row{"", true}, Row{R"(, "optionsWindow": "#options/Window")", false}}) {
    const std::vector<std::string> errors = ButtonTargetsValidateScene(ButtonTargetsMenu(row.options));
    EXPECT_EQ(ButtonTargetsAnyMentions(errors, "OptionsButton, call LevelMenu.Options: opens no window"), row.flagged)
        << (errors.empty() ? std::string("no errors") : errors.front());
  }
}

TEST(ButtonTargetsContentCheckTest, ACallOnAnObjectWithoutThatComponentIsFlagged) {
  const std::vector<std::string> errors = ButtonTargetsValidateScene(R"(
    {"id": "plain", "name": "Plain"},
    {"name": "Dead", "components": [{"type": "Button", "onClick": [
      {"target": "#plain", "component": "LevelMenu", "method": "Show"}]}]})");
  // The target exists in the scene, so the message must be about the missing component and not
  // about an unknown id.
  EXPECT_TRUE(ButtonTargetsAnyMentions(errors, "button Dead, call LevelMenu.Show: Plain has no LevelMenu")) << errors.size();
}

}  // namespace
