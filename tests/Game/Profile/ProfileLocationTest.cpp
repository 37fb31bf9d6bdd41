/*
 * Checks which profile folder ProfileLocation gives for each platform. The tests feed it base
 * folders through engine::Paths and the XDG_DATA_HOME variable. Both belong to the whole process,
 * so the fixture puts them back after each test.
 */
#include "Game/Profile/ProfileLocation.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/Paths.h"

using Profile::ProfileLocation;
namespace fs = std::filesystem;

namespace {

class ProfileLocationTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Paths::ResetOverrides();
    if (_savedXdg) {
      setenv("XDG_DATA_HOME", _savedXdg->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }
  // Read when the fixture is constructed, before a test body can change the variable. It is copied
  // because a later setenv may invalidate the pointer from getenv. No value means the variable was
  // unset, and TearDown then unsets it instead of leaving it empty.
  std::optional<std::string> _savedXdg = getenv("XDG_DATA_HOME") ? std::optional<std::string>(getenv("XDG_DATA_HOME")) : std::nullopt;
};

// Splits a path into its elements, with the root as one of its own: "/roaming/CE" gives "/",
// "roaming", "CE".
std::vector<std::string> Parts(const fs::path& path) {
  std::vector<std::string> parts;
  for (const auto& part : path) parts.push_back(part.string());
  return parts;
}

}  // namespace

TEST_F(ProfileLocationTest, PhonesUseThePersistentDataFolderAndSavedCE) {
  engine::Paths::SetPersistentData("/data/app");
  for (auto platform : {ProfileLocation::Platform::Android, ProfileLocation::Platform::IOS}) {
    EXPECT_EQ(ProfileLocation::DirectoryFor(platform).string(), "/data/app/saved/CE");
  }
}

TEST_F(ProfileLocationTest, DesktopsPutFourFoldersBelowTheirDataFolder) {
  engine::Paths::SetApplicationData("/roaming");
  engine::Paths::SetHome("/home/ann");
  // The first three names come from ProfileLocation itself, so the test fixes their order and the
  // final "CE" but not their wording.
  const std::vector<std::string> below = {std::string(ProfileLocation::MakerFolder()),
                                          std::string(ProfileLocation::LabelFolder()),
                                          std::string(ProfileLocation::ProductFolder()), "CE"};
  std::vector<std::string> windows = {"/", "roaming"};
  windows.insert(windows.end(), below.begin(), below.end());
  EXPECT_EQ(Parts(ProfileLocation::DirectoryFor(ProfileLocation::Platform::Windows)), windows);
  std::vector<std::string> mac = {"/", "home", "ann", "Library", "Application Support"};
  mac.insert(mac.end(), below.begin(), below.end());
  EXPECT_EQ(Parts(ProfileLocation::DirectoryFor(ProfileLocation::Platform::MacOS)), mac);
}

TEST_F(ProfileLocationTest, LinuxFollowsTheXdgDataFolder) {
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  const fs::path dir = ProfileLocation::DirectoryFor(ProfileLocation::Platform::Linux);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // closing slash rules out a sibling such as "/xdg/database".
  EXPECT_EQ(dir.string().rfind("/xdg/data/", 0), 0u) << dir;
  EXPECT_EQ(dir.filename(), "CE");
}
