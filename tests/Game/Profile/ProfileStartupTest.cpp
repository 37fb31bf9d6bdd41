// The game's start-up step and the scene component that saves the player.
#include <gtest/gtest.h>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Profile/ProfileLocation.h"
#include "Game/Profile/ProfileSaver.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Files.h"
#include "engine/World.h"
#include "support/TempFolder.h"

using namespace Vantor::Common::Profiles;
using Profile::KestraPlayerProfile;
using Profile::ProfileLocation;
namespace fs = std::filesystem;

namespace {

// Points the profile folder into the test's own temporary folder, and sets an empty path
// afterwards so that later tests don't inherit it.
class ProfileStartupTest : public ::testing::Test {
 protected:
  void SetUp() override { ProfileLocation::SetDirectoryOverride(_folder.Path() / "CE"); }
  void TearDown() override { ProfileLocation::SetDirectoryOverride({}); }
  testsupport::TempFolder _folder;
};

TEST_F(ProfileStartupTest, FirstStartActivatesTheEmptyNamedProfile) {
  engine::World world;
  KestraPlayerProfile::Initialize();
  EXPECT_EQ(ProfileManager::ProfilesPath(), _folder.Path() / "CE");
  ProfileManager* store = ProfileManager::Instance();
  ASSERT_NE(store->GetActiveProfile<KestraPlayerProfile>(), nullptr);
  EXPECT_EQ(store->ActiveProfileName(), "");
  EXPECT_EQ(store->GetProfileNames(), (std::vector<std::string>{""}));
}

// Ann is deleted and the override moved between the two calls, so that a second call doing its
// work again would show: the path would change, the folder "elsewhere" would appear, or the list
// of names would differ.
TEST_F(ProfileStartupTest, SecondCallChangesNothing) {
  engine::World world;
  KestraPlayerProfile::Initialize();
  ProfileManager* store = ProfileManager::Instance();
  store->SetActiveProfile<KestraPlayerProfile>("Ann");
  store->DeleteProfile<KestraPlayerProfile>("Ann");
  ProfileLocation::SetDirectoryOverride(_folder.Path() / "elsewhere");
  KestraPlayerProfile::Initialize();
  EXPECT_EQ(ProfileManager::ProfilesPath(), _folder.Path() / "CE");
  EXPECT_EQ(store->GetProfileNames(), (std::vector<std::string>{""}));
  EXPECT_FALSE(fs::exists(_folder.Path() / "elsewhere"));
}

TEST_F(ProfileStartupTest, ProfileSaverSavesTheActivePlayer) {
  engine::World world;
  KestraPlayerProfile::Initialize();
  ProfileManager* store = ProfileManager::Instance();
  store->SetActiveProfile<KestraPlayerProfile>("Bob");
  // Saving makes the store hand out a new profile object, as the comparison below shows. A pointer
  // taken before a save must be fetched again; here the old one is used afterwards for its address
  // alone.
  KestraPlayerProfile* before = store->GetActiveProfile<KestraPlayerProfile>();
  before->GetLevelResult("Level 1").SetStarsCount(4);
  auto* saver = world.CreateObject("Saver")->AddComponent<Profile::ProfileSaver>();
  saver->SaveProfile();
  KestraPlayerProfile* after = store->GetActiveProfile<KestraPlayerProfile>();
  EXPECT_NE(after, before);
  EXPECT_EQ(after->GetLevelResult("Level 1").StarsCount(), 4);
  const auto bytes = engine::Files::ReadAll(_folder.Path() / "CE" / "Bob.profile");
  ASSERT_TRUE(bytes);
  // Decodes the file itself, since the value in memory alone wouldn't show that it reached the
  // disk. Level 1 is the one result this player has, hence index 0.
  auto onDisk = ProfileFormat::DecodeProfile(*bytes);
  EXPECT_EQ(dynamic_cast<KestraPlayerProfile&>(*onDisk).GetLevelResults()[0].StarsCount(), 4);
}

}  // namespace
