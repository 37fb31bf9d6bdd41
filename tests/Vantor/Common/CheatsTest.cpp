#include "Vantor/Common/Cheats.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Paths.h"
#include "support/TempFolder.h"

namespace {

using Vantor::Common::Cheats;

// The marker is read from a content folder of the test's own; the flag is off again afterwards.
class CheatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Cheats::SetEnabled(false);
    std::filesystem::create_directories(folder.Path() / "content");
    engine::Paths::SetStreamingAssets(folder.Path() / "content");
  }
  void TearDown() override {
    Cheats::SetEnabled(false);
    engine::Paths::ResetOverrides();
  }
  void Touch(const std::filesystem::path& file) { std::ofstream(file) << ""; }

  testsupport::TempFolder folder;
};

TEST_F(CheatsTest, CheatsAreOffWithoutTheMarker) {
  EXPECT_FALSE(Cheats::Enabled());
  EXPECT_FALSE(Cheats::EnableWhenMarked());
  EXPECT_FALSE(Cheats::Enabled());
}

TEST_F(CheatsTest, TheMarkerInTheContentFolderSwitchesThemOn) {
  Touch(folder.Path() / "content" / "cheats.enabled");
  EXPECT_TRUE(Cheats::EnableWhenMarked());
  EXPECT_TRUE(Cheats::Enabled());
}

TEST_F(CheatsTest, OnlyAPlainFileNameOfTheContentFolderCounts) {
  // A marker beside the content folder, or named by a path, never switches the diagnostics on.
  Touch(folder.Path() / "outside.enabled");
  std::filesystem::create_directories(folder.Path() / "content" / "sub");
  Touch(folder.Path() / "content" / "sub" / "inner.enabled");
  for (const char* name : {"../outside.enabled", "sub/inner.enabled", "", ".", "..", "C:outside.enabled"}) {
    EXPECT_FALSE(Cheats::EnableWhenMarked(name)) << name;
  }
  Touch(folder.Path() / "content" / "other.marker");
  EXPECT_TRUE(Cheats::EnableWhenMarked("other.marker"));
}

}  // namespace
