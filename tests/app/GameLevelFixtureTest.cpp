// A headless run of the game's fixture level: the win is scored against the star times, reported,
// and stored in the player's profile file.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "FixtureRun.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Profile/ProfileLocation.h"
#include "ValidateCommand.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "engine/Files.h"
#include "support/TempFolder.h"

namespace {

const std::filesystem::path kFixture = std::filesystem::path(KESTRA_FIXTURES_DIR) / "gamelevel";

TEST(GameLevelFixtureTest, TheWinIsScoredReportedAndStoredInTheProfile) {
  testsupport::TempFolder folder;
  const auto report = RunFixture(kFixture, folder.Path(), (folder / "profiles").string());
  Profile::ProfileLocation::SetDirectoryOverride({});
  ASSERT_FALSE(report.is_null());
  EXPECT_EQ(report["complete"], true);
  // Won at once, inside the three-star time: three stars in normal mode.
  EXPECT_EQ(report["stars"], 3);
  // The game's levels lift every resource limit.
  EXPECT_EQ(report["resources"][0]["limit"], 2147483647);

  const auto bytes = engine::Files::ReadAll(folder / "profiles" / ".profile");
  ASSERT_TRUE(bytes);
  const auto profile = Vantor::Common::Profiles::ProfileFormat::DecodeProfile(*bytes);
  auto& player = dynamic_cast<Profile::KestraPlayerProfile&>(*profile);
  ASSERT_EQ(player.GetLevelResults().size(), 1u);
  EXPECT_EQ(player.GetLevelResults()[0].LevelName(), "Fixture");
  EXPECT_TRUE(player.GetLevelResults()[0].Complete());
  EXPECT_EQ(player.GetLevelResults()[0].StarsCount(), 3);
}

TEST(GameLevelFixtureTest, TheFixtureValidates) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunValidate(kFixture.string(), out, err), 0) << err.str();
}

}  // namespace
