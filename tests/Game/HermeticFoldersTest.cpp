/*
 * Compares the paths that the engine and the game report against two homes: the one in HOME and
 * the one in the account database.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Game/Profile/ProfileLocation.h"
#include "engine/Paths.h"
#include "engine/Settings.h"

namespace {

bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto rel = path.lexically_normal().lexically_relative(folder.lexically_normal());
  // Purely textual, so symbolic links are not followed: "/tmp/h/a" in "/tmp/h" gives "a" and
  // passes, "/tmp/x" gives "../x" and fails. An empty result means no relative path exists, as
  // between an absolute and a relative one.
  return !rel.empty() && *rel.begin() != "..";
}

// Every file a player keeps (settings, profiles, documents) resolves inside the test program's own
// temporary home, never inside the account's real one.
TEST(HermeticFoldersTest, ThePlayersFilesLieInTheTestProgramsOwnHome) {
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  const std::filesystem::path testHome(home);
  EXPECT_TRUE(Inside(testHome, std::filesystem::temp_directory_path())) << testHome;
  // The user database ignores HOME, so this still yields the real home when HOME is redirected.
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  const std::filesystem::path realHome(account->pw_dir);
  const std::filesystem::path files[] = {engine::Paths::PersistentData(), engine::Settings::FilePath(),
                                         engine::Paths::Documents(), Profile::ProfileLocation::Directory()};
  for (const auto& file : files) {
    EXPECT_TRUE(Inside(file, testHome)) << file;
    EXPECT_FALSE(Inside(file, realHome)) << file;
  }
}

}  // namespace
