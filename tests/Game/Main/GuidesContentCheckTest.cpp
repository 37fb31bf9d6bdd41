/*
 * Feeds small hand-written content folders to the content validator and checks the errors it
 * returns for guide records. The helper writes an empty scene, the project file and the given
 * guides to a temporary folder, then returns what the validator found. The tests vary nothing but
 * the guide records, so a difference in the errors comes from the guides.
 */
#include "Game/Main/GuidesContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ValidateContent.h"
#include "support/TempFolder.h"

namespace {

// A content folder of an empty scene and these guide records.
std::vector<std::string> GuidesCheckValidate(const std::string& guides) {
  // The errors are returned by value, so they stay usable after this folder object is gone.
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "scenes");
  std::filesystem::create_directories(folder.Path() / "assets");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before validation reads them.
  std::ofstream(folder.Path() / "project.json") << R"({"scenes": [{"name": "Test", "file": "scenes/Test.json"}]})";
  std::ofstream(folder.Path() / "scenes" / "Test.json") << R"({"objects": []})";
  std::ofstream(folder.Path() / "assets" / "Guides.json") << R"({"assets": [)" + guides + "]}";
  return engine::ValidateContent(folder.Path());
}

TEST(GuidesContentCheckTest, ASecondGuideForTheSameLevelIsAnError) {
  const std::string one = R"({"id": "guides/A", "type": "Guide", "lvlNumber": 3, "pages": [{"strings": ["Trade"]}]})";
  // Same level as guides/A, but marked as bonus, so the two do not clash.
  const std::string bonus = R"({"id": "guides/B", "type": "Guide", "lvlNumber": 3, "isBonusLvl": true, "pages": [{"strings": ["Trade"]}]})";
  const std::string again = R"({"id": "guides/C", "type": "Guide", "lvlNumber": 3, "pages": [{"strings": ["OpenChest"]}]})";
  // The pair must pass alone, so the single error below can come from guides/C.
  EXPECT_TRUE(GuidesCheckValidate(one + ", " + bonus).empty());
  const std::vector<std::string> errors = GuidesCheckValidate(one + ", " + bonus + ", " + again);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("a second guide for level 3"), std::string::npos) << errors[0];
}

TEST(GuidesContentCheckTest, AGuideNeedsALevelNumberAndAPageAndKnownHints) {
  // In turn: level number 0, an empty page list, and the string "Fly".
  for (const std::string& guide : {std::string(R"({"id": "guides/A", "type": "Guide", "lvlNumber": 0, "pages": [{"strings": []}]})"),
                                   std::string(R"({"id": "guides/A", "type": "Guide", "lvlNumber": 2, "pages": []})"),
                                   std::string(R"({"id": "guides/A", "type": "Guide", "lvlNumber": 2, "pages": [{"strings": ["Fly"]}]})")}) {
    EXPECT_FALSE(GuidesCheckValidate(guide).empty()) << guide;
  }
}

}  // namespace
