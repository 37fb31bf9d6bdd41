/*
 * Checks kestra::RunProfiles against a store of two players that the real ProfileManager writes to
 * a temporary folder before each case. Run fills in that folder, calls the command and leaves its
 * text in _out and _err for the case to compare. The cases cover the player list, the index and
 * one profile as JSON, and the errors for damaged files and bad names. In the error cases the
 * damaged files must still be in place afterwards.
 */
#include "ProfilesCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Files.h"
#include "support/TempFolder.h"

using namespace Vantor::Common::Profiles;
using Profile::KestraPlayerProfile;
using kestra::ProfilesOptions;

namespace {

// GoogleTest builds a new instance for each case, so the folder and both streams are not carried
// from one case to the next.
class ProfilesCommandTest : public ::testing::Test {
 protected:
  // The path is set before the manager is initialised, so the store is created in the temporary
  // folder. Ann's values are entered while she is active, and selecting Bob afterwards makes him
  // the active player in the index. The cases that show Ann therefore also depend on her values
  // surviving that switch.
  void SetUp() override {
    ProfileManager::SetProfilesPath(_folder.Path());
    ProfileManager store;
    store.Init();
    store.SetActiveProfile<KestraPlayerProfile>("Ann");
    auto* ann = store.GetActiveProfile<KestraPlayerProfile>();
    ann->GetLevelResult("Level 1").SetStarsCount(3);
    ann->SavePersistentResourceCount("Money", 40);
    ann->Equip()[Profile::EquipPart::Legs] = "Boots";
    store.SetActiveProfile<KestraPlayerProfile>("Bob");
    store.SaveAtExit();
  }

  // Takes the options by value so that it can fill in the profiles folder without changing the
  // caller's copy. Both streams are emptied first, so they hold the text of the latest run alone.
  int Run(ProfilesOptions options) {
    options.profiles = _folder.Path().string();
    _out.str("");
    _err.str("");
    return kestra::RunProfiles(options, _out, _err);
  }

  testsupport::TempFolder _folder;
  std::ostringstream _out;
  std::ostringstream _err;
};

TEST_F(ProfilesCommandTest, ListsThePlayersWithTheActiveOneMarked) {
  ASSERT_EQ(Run({}), 0) << _err.str();
  // Two characters precede each name, "* " for the active player and two spaces for the other,
  // which keeps the names aligned.
  EXPECT_EQ(_out.str(), "  \"Ann\"\n* \"Bob\"\n");
}

TEST_F(ProfilesCommandTest, PrintsTheIndexAsJson) {
  ProfilesOptions options;
  options.index = true;
  ASSERT_EQ(Run(options), 0) << _err.str();
  const auto json = nlohmann::json::parse(_out.str());
  EXPECT_EQ(json["_activeProfileName"], "Bob");
  EXPECT_EQ(json["_profileNames"], nlohmann::json({"Ann", "Bob"}));
}

TEST_F(ProfilesCommandTest, ShowsAProfileEveryFieldByItsMemberName) {
  ProfilesOptions options;
  options.show = "Ann";
  options.showGiven = true;
  ASSERT_EQ(Run(options), 0) << _err.str();
  const auto json = nlohmann::json::parse(_out.str());
  EXPECT_EQ(json["_gameMode"], 1);
  EXPECT_EQ(json["_levelResults"][0]["_levelName"], "Level 1");
  EXPECT_EQ(json["_levelResults"][0]["_starsCount"], 3);
  EXPECT_EQ(json["_peristentResources"][0]["_name"], "Money");
  EXPECT_EQ(json["_equip"]["Legs"], "Boots");
  // The "PlayerProfile+" prefix keeps equal member names apart: `_peristentResources` appears in
  // this JSON both with it and without it.
  EXPECT_EQ(json["PlayerProfile+_playerName"], "Ann");
  EXPECT_EQ(json["PlayerProfile+_soundVolume"], 0.5);
  for (const char* member : {"_starsConsumed", "_achievements", "_attackMouse", "_bougthItems", "_brokenRecords",
                             "_warriorRemoved", "_bridgesRestores", "_portalActivated", "_mouseEatResource",
                             "_sandglassUsed", "_completedBonusLevels", "PlayerProfile+_fullscreen",
                             "PlayerProfile+_systemCursor", "PlayerProfile+_musicVolume",
                             "PlayerProfile+_peristentResources"}) {
    // Presence is enough here, so a default or empty value passes; the member name is printed to
    // tell which pass of the loop failed.
    EXPECT_TRUE(json.contains(member)) << member;
  }
}

TEST_F(ProfilesCommandTest, UnreadableFileIsAnErrorAndStaysWhereItIs) {
  const auto file = _folder.Path() / "Ann.profile";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "\x00\x01\x00\x00\x00garbage";
  ProfilesOptions options;
  options.show = "Ann";
  options.showGiven = true;
  EXPECT_EQ(Run(options), 1);
  EXPECT_NE(_err.str().find("Ann.profile: byte"), std::string::npos) << _err.str();
  EXPECT_TRUE(engine::Files::Exists(file));
  // Showing a profile must leave the folder as it was, so neither a missing original nor a
  // ".corrupt" sibling is accepted.
  EXPECT_FALSE(engine::Files::Exists(_folder.Path() / "Ann.profile.corrupt"));
}

TEST_F(ProfilesCommandTest, RefusesNamesThatAreNotPlayerFiles) {
  ProfilesOptions options;
  // Joined to the profiles folder, this name would lead to its parent, so it has to be refused as
  // a name and not looked up as a path.
  options.show = "../Ann";
  options.showGiven = true;
  EXPECT_EQ(Run(options), 1);
  EXPECT_NE(_err.str().find("not a player name"), std::string::npos) << _err.str();
}

TEST_F(ProfilesCommandTest, UnreadableIndexIsAnError) {
  // Truncation replaces the valid index that SetUp saved, and the temporary stream closes before
  // the command runs.
  std::ofstream(_folder.Path() / "profiles.collection", std::ios::binary | std::ios::trunc) << "broken";
  EXPECT_EQ(Run({}), 1);
  EXPECT_NE(_err.str().find("profiles.collection"), std::string::npos) << _err.str();
  EXPECT_TRUE(engine::Files::Exists(_folder.Path() / "profiles.collection"));
}

}  // namespace
