/*
 * Checks that a profile store keeps the player files, the index file and the active profile in
 * memory in step. Most tests place files, start a store on them, drive it through calls such as
 * SetActiveProfile or RenameActiveProfile, then decode the disk contents and compare. Files meant
 * to be found at start must be written before Start, because Init reads them. SetActiveProfile
 * with the name that is already active acts as a save, so several tests call it twice to get a
 * player's file onto the disk.
 */
#include "Vantor/Common/Profiles/ProfileManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/TestPlayerProfile.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/TempFolder.h"

using namespace Vantor::Common::Profiles;
namespace fs = std::filesystem;

namespace {

class ProfileManagerTest : public ::testing::Test {
 protected:
  // The class registration, the path and the corruption state are static and outlive a store, so
  // they are set again here; otherwise a flag raised by one test would still be up in the next.
  void SetUp() override {
    ProfileFormat::RegisterProfileClass<TestPlayerProfile>();
    ProfileManager::SetProfilesPath(Dir());
    ProfileManager::SetCurrentProfileCorrupted(false);
    ProfileManager::SetCorruptedProfileName("");
  }

  // Two levels below the temporary folder, and not created here, so a test can see whether Init
  // makes the whole path and whether a name like "../Bob" escapes it.
  fs::path Dir() const { return _folder.Path() / "saved" / "CE"; }
  fs::path File(const std::string& name) const { return Dir() / (name + ".profile"); }

  // Builds a store directly instead of through Instance, so a test can start several in turn on
  // one directory, each standing for a new run of the game. The caller owns it, and Init has
  // already run.
  std::unique_ptr<ProfileManager> Start() const {
    auto manager = std::make_unique<ProfileManager>();
    manager->Init();
    return manager;
  }

  // Creates the directory itself because it usually runs before any store has. Binary mode keeps
  // the encoded bytes unchanged.
  void Put(const fs::path& path, const std::string& bytes) const {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The file name and the player name stored inside are separate arguments, so a test can make
  // them disagree.
  void PutProfile(const std::string& file, int score, const std::string& inner) const {
    TestPlayerProfile profile;
    profile.SetPlayerName(inner);
    profile.score = score;
    Put(File(file), ProfileFormat::EncodeProfile(profile));
  }
  void PutProfile(const std::string& name, int score) const { PutProfile(name, score, name); }
  // An active name of nullopt means no player, which differs from "", a valid player name.
  void PutIndex(std::optional<std::string> active, std::vector<std::string> names) const {
    ProfileCollection collection;
    collection.SetActiveProfileName(std::move(active));
    collection.ProfileNames() = std::move(names);
    Put(Dir() / "profiles.collection", ProfileFormat::EncodeCollection(collection));
  }
  // Both optionals are dereferenced unchecked, so call this only when a readable index must exist.
  ProfileCollection IndexOnDisk() const {
    return *ProfileFormat::DecodeCollection(*engine::Files::ReadAll(Dir() / "profiles.collection"));
  }
  // Reads the file and not the store, so it shows what a next run would load. A profile of another
  // class makes the reference cast throw.
  int ScoreOnDisk(const std::string& name) const {
    auto profile = ProfileFormat::DecodeProfile(*engine::Files::ReadAll(File(name)));
    return dynamic_cast<TestPlayerProfile&>(*profile).score;
  }
  // The pointer is borrowed from the store. A successful save puts a new object in its place, so
  // fetch it again after each SetActiveProfile.
  static TestPlayerProfile* Active(const ProfileManager& manager) { return manager.GetActiveProfile<TestPlayerProfile>(); }
  using Names = std::vector<std::string>;

  testsupport::TempFolder _folder;
};

// No active player shows as an empty optional and a null profile, not as the name "".
TEST_F(ProfileManagerTest, FirstStartCreatesTheDirectoryAndHasNoPlayer) {
  auto store = Start();
  EXPECT_TRUE(fs::is_directory(Dir()));
  EXPECT_TRUE(store->GetProfileNames().empty());
  EXPECT_FALSE(store->ActiveProfileName());
  EXPECT_EQ(Active(*store), nullptr);
}

// Ann is listed but has no file, so she is dropped; Cid has a file but no entry, so he is added
// after Bob. The active name Ann goes with her entry, and the first remaining player, Bob, is
// loaded with score 2.
TEST_F(ProfileManagerTest, IndexIsReconciledWithTheFilesOnDisk) {
  PutIndex("Ann", {"Ann", "Bob"});
  PutProfile("Bob", 2);
  PutProfile("Cid", 3);
  auto store = Start();
  EXPECT_EQ(store->GetProfileNames(), (Names{"Bob", "Cid"}));
  EXPECT_EQ(store->ActiveProfileName(), "Bob");
  ASSERT_NE(Active(*store), nullptr);
  EXPECT_EQ(Active(*store)->score, 2);
}

// Of five entries one survives: the path, the reserved name and the leading space are refused, and
// the second Bob is a duplicate. " Ann" is refused although its file exists, and the refused
// active name falls back to Bob.
TEST_F(ProfileManagerTest, BadNamesAndStrayFilesAreNotListed) {
  PutIndex("../Bob", {"../Bob", "CON", "Bob", "Bob", " Ann"});
  PutProfile("Bob", 1);
  Put(Dir() / " Ann.profile", "x");
  Put(Dir() / "Ann.profile.corrupt", "x");
  Put(Dir() / "notes.txt", "x");
  auto store = Start();
  EXPECT_EQ(store->GetProfileNames(), (Names{"Bob"}));
  EXPECT_EQ(store->ActiveProfileName(), "Bob");
}

// With the index unreadable the first run lists nobody, not even Bob, whose file is untouched.
// Once that run has written a fresh index, the next start reconciles it with the directory and Bob
// returns.
TEST_F(ProfileManagerTest, BrokenIndexIsSetAsideAndItsPlayersComeBackNextRun) {
  PutProfile("Bob", 4);
  Put(Dir() / "profiles.collection", "not an index");
  {
    auto store = Start();
    EXPECT_TRUE(store->GetProfileNames().empty());
    EXPECT_FALSE(store->ActiveProfileName());
    EXPECT_EQ(*engine::Files::ReadAll(Dir() / "profiles.collection.corrupt"), "not an index");
    ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>(""));
    store->SaveAtExit();
  }
  auto next = Start();
  EXPECT_EQ(next->GetProfileNames(), (Names{"", "Bob"}));
  EXPECT_TRUE(fs::exists(File("Bob")));
}

// The bytes decode well but hold a profile, not a collection. They must be moved aside before the
// new index is written, or that write would destroy them.
TEST_F(ProfileManagerTest, IndexOfAnotherClassIsSetAsideNotOverwritten) {
  TestPlayerProfile stray;
  Put(Dir() / "profiles.collection", ProfileFormat::EncodeProfile(stray));
  auto store = Start();
  EXPECT_TRUE(store->GetProfileNames().empty());
  store->SetActiveProfile<TestPlayerProfile>("");
  EXPECT_TRUE(fs::exists(Dir() / "profiles.collection.corrupt"));
  EXPECT_EQ(IndexOnDisk().ProfileNames(), (Names{""}));
}

// Bob's file is garbage and Bob.profile.corrupt is already taken, so the broken file goes to
// Bob.profile.corrupt.1 and the older one keeps its contents.
TEST_F(ProfileManagerTest, BrokenActiveProfileIsReportedSetAsideAndTheNextRunGoesOn) {
  PutIndex("Bob", {"Ann", "Bob"});
  PutProfile("Ann", 1);
  Put(File("Bob"), "garbage");
  Put(Dir() / "Bob.profile.corrupt", "an older broken file");
  {
    auto store = Start();
    EXPECT_EQ(store->GetProfileNames(), (Names{"Ann"}));
    // The active name stays Bob although the list has dropped him and no profile is loaded; the
    // store does not switch to Ann by itself.
    EXPECT_EQ(store->ActiveProfileName(), "Bob");
    EXPECT_EQ(ProfileManager::CorruptedProfileName(), "Bob");
    EXPECT_TRUE(ProfileManager::CurrentProfileCorrupted());
    EXPECT_EQ(Active(*store), nullptr);
    EXPECT_FALSE(fs::exists(File("Bob")));
    EXPECT_EQ(*engine::Files::ReadAll(Dir() / "Bob.profile.corrupt"), "an older broken file");
    EXPECT_EQ(*engine::Files::ReadAll(Dir() / "Bob.profile.corrupt.1"), "garbage");
    // The flag is static and would outlive this store, so it is cleared to let the check after the
    // next start prove that nothing new was reported.
    ProfileManager::SetCurrentProfileCorrupted(false);
    ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Ann"));
  }
  auto next = Start();
  EXPECT_FALSE(ProfileManager::CurrentProfileCorrupted());
  EXPECT_EQ(next->GetProfileNames(), (Names{"Ann"}));
  EXPECT_EQ(next->ActiveProfileName(), "Ann");
}

TEST_F(ProfileManagerTest, ProfileOfAnotherClassIsReportedAndSetAsideLikeAnUnreadableFile) {
  PutIndex("Bob", {"Bob"});
  const std::string other = ProfileFormat::EncodeCollection(ProfileCollection());
  Put(File("Bob"), other);
  auto store = Start();
  EXPECT_EQ(Active(*store), nullptr);
  EXPECT_TRUE(ProfileManager::CurrentProfileCorrupted());
  EXPECT_EQ(ProfileManager::CorruptedProfileName(), "Bob");
  EXPECT_FALSE(fs::exists(File("Bob")));
  // Compares the optional itself, so a missing file fails the check instead of being dereferenced.
  EXPECT_EQ(engine::Files::ReadAll(File("Bob").string() + ".corrupt"), other);
  EXPECT_TRUE(store->GetProfileNames().empty());
}

TEST_F(ProfileManagerTest, SavingReadsTheFileBackIntoANewObject) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  TestPlayerProfile* before = Active(*store);
  before->score = 17;
  before->SetMusicVolume(0.25f);
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  TestPlayerProfile* after = Active(*store);
  // Only the address of the old object is compared; it must not be read once the store has moved
  // on to the new one.
  EXPECT_NE(after, before);
  EXPECT_EQ(after->score, 17);
  EXPECT_EQ(after->MusicVolume(), 0.25f);
  EXPECT_EQ(ScoreOnDisk("Bob"), 17);
}

// The name passed in comes from the very object that the save replaces, so the store must not
// depend on that object for the name after letting it go.
TEST_F(ProfileManagerTest, SavingByTheActiveProfilesOwnNameIsSafe) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  Active(*store)->score = 2;
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>(Active(*store)->PlayerName()));
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>(Active(*store)->PlayerName()));
  EXPECT_EQ(store->GetProfileNames(), (Names{"Bob"}));
  EXPECT_EQ(ScoreOnDisk("Bob"), 2);
  ASSERT_TRUE(store->RenameActiveProfile(Active(*store)->PlayerName() + "by"));
  EXPECT_EQ(store->ActiveProfileName(), "Bobby");
}

// The index is written at once but the player's file is not, so for a while the index names a
// player without a file. SaveAtExit closes that gap.
TEST_F(ProfileManagerTest, NewPlayerIsListedAndWrittenAtTheNextSave) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  EXPECT_EQ(store->GetProfileNames(), (Names{"Bob"}));
  EXPECT_EQ(Active(*store)->PlayerName(), "Bob");
  EXPECT_FALSE(fs::exists(File("Bob")));
  EXPECT_EQ(IndexOnDisk().ProfileNames(), (Names{"Bob"}));
  store->SaveAtExit();
  EXPECT_TRUE(fs::exists(File("Bob")));
}

// The empty name plus the extension gives ".profile". The first call creates the player and the
// second writes the file.
TEST_F(ProfileManagerTest, EmptyNameIsStoredInDotProfile) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>(""));
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>(""));
  EXPECT_TRUE(fs::exists(Dir() / ".profile"));
  EXPECT_EQ(store->ActiveProfileName(), "");
}

// A player not in the list may still have a file. It is loaded with its score of 9; starting from
// a fresh object would make the save overwrite it with 0.
TEST_F(ProfileManagerTest, NewPlayerWhoseFileExistsLoadsIt) {
  PutProfile("Bob", 9);
  auto store = Start();  // no index: the directory is not scanned
  EXPECT_TRUE(store->GetProfileNames().empty());
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  EXPECT_EQ(Active(*store)->score, 9);
  store->SaveAtExit();
  EXPECT_EQ(ScoreOnDisk("Bob"), 9);
}

// Bob.profile claims to belong to Ann. Loading sets the player name to Bob from the index, so the
// score of 20 goes to Bob.profile and Ann's file keeps 1.
TEST_F(ProfileManagerTest, NameInsideTheFileDoesNotDecideWhereItIsSaved) {
  PutIndex("Bob", {"Ann", "Bob"});
  PutProfile("Ann", 1);
  PutProfile("Bob", 2, "Ann");
  auto store = Start();
  EXPECT_EQ(Active(*store)->PlayerName(), "Bob");
  Active(*store)->score = 20;
  store->SetActiveProfile<TestPlayerProfile>("Bob");
  EXPECT_EQ(ScoreOnDisk("Ann"), 1);
  EXPECT_EQ(ScoreOnDisk("Bob"), 20);
}

TEST_F(ProfileManagerTest, NamesThatCannotBeFilesAreRefused) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  for (const std::string name : {"../Bob", "a/b", "CON", " Bob", "Bob.", "..", "a:b"}) {
    EXPECT_FALSE(store->SetActiveProfile<TestPlayerProfile>(name)) << name;
    EXPECT_FALSE(store->RenameActiveProfile(name)) << name;
  }
  EXPECT_EQ(store->GetProfileNames(), (Names{"Bob"}));
  EXPECT_EQ(store->ActiveProfileName(), "Bob");
  // This is where "../Bob" would have landed, one level above the profile directory.
  EXPECT_FALSE(fs::exists(Dir().parent_path() / "Bob.profile"));
}

// Names are compared by case folding, not by lowering single letters: "ß" folds to "ss", so
// "STRASSE" and "strasse" both clash with "Straße". The refusals leave Ann active.
TEST_F(ProfileManagerTest, NamesDifferingOnlyInCaseCannotShareAFile) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Straße"));
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Ann"));
  EXPECT_FALSE(store->SetActiveProfile<TestPlayerProfile>("ANN"));
  EXPECT_FALSE(store->SetActiveProfile<TestPlayerProfile>("STRASSE"));
  EXPECT_FALSE(store->RenameActiveProfile("strasse"));
  EXPECT_EQ(store->GetProfileNames(), (Names{"Straße", "Ann"}));
  EXPECT_EQ(store->ActiveProfileName(), "Ann");
}

TEST_F(ProfileManagerTest, RenameWritesTheNewFileAndIndexBeforeRemovingTheOld) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  Active(*store)->score = 5;
  // Saves the score of 5, so there is an old file for the rename to remove.
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  ASSERT_TRUE(store->RenameActiveProfile("Ann"));
  EXPECT_FALSE(fs::exists(File("Bob")));
  EXPECT_EQ(ScoreOnDisk("Ann"), 5);
  EXPECT_EQ(store->GetProfileNames(), (Names{"Ann"}));
  EXPECT_EQ(store->ActiveProfileName(), "Ann");
  EXPECT_EQ(Active(*store)->PlayerName(), "Ann");
  EXPECT_EQ(IndexOnDisk().ProfileNames(), (Names{"Ann"}));
  EXPECT_EQ(IndexOnDisk().ActiveProfileName(), "Ann");
}

// Ann is refused because she is a listed player, Cid because a file of that name exists although
// the list does not know him. Checking the list alone would overwrite his score of 8.
TEST_F(ProfileManagerTest, RenameRefusesToTakeAnotherPlayersFile) {
  PutProfile("Cid", 8);  // not listed: the index was lost
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Ann"));
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  EXPECT_FALSE(store->RenameActiveProfile("Ann"));
  EXPECT_FALSE(store->RenameActiveProfile("Cid"));
  EXPECT_EQ(ScoreOnDisk("Cid"), 8);
  EXPECT_EQ(store->ActiveProfileName(), "Bob");
}

// "bob" and "Bob" count as the same name when case is ignored, so the clash check has to leave out
// the player being renamed, and removing the old file must not take the new one with it.
TEST_F(ProfileManagerTest, RenameThatOnlyChangesCaseKeepsTheData) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("bob"));
  Active(*store)->score = 3;
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("bob"));
  ASSERT_TRUE(store->RenameActiveProfile("Bob"));
  EXPECT_EQ(ScoreOnDisk("Bob"), 3);
  EXPECT_FALSE(fs::exists(File("bob")));
  EXPECT_EQ(store->GetProfileNames(), (Names{"Bob"}));
}

// Ann's score of 1 is never saved by a second call with her name; switching to Bob writes it, and
// deleting Bob loads it back.
TEST_F(ProfileManagerTest, DeletingTheActivePlayerSwitchesToTheFirstRemaining) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Ann"));
  Active(*store)->score = 1;
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  ASSERT_TRUE(store->DeleteProfile<TestPlayerProfile>("Bob"));
  EXPECT_EQ(store->ActiveProfileName(), "Ann");
  EXPECT_EQ(Active(*store)->score, 1);
  EXPECT_EQ(store->GetProfileNames(), (Names{"Ann"}));
  EXPECT_FALSE(fs::exists(File("Bob")));
  EXPECT_EQ(IndexOnDisk().ProfileNames(), (Names{"Ann"}));
}

TEST_F(ProfileManagerTest, DeletingAnUnlistedOrTheLastPlayerDoesNothing) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Ann"));
  // The second call writes Ann's file, without which the final check that it still exists would
  // mean nothing.
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Ann"));
  EXPECT_FALSE(store->DeleteProfile<TestPlayerProfile>("Zed"));
  EXPECT_FALSE(store->DeleteProfile<TestPlayerProfile>("Ann"));
  EXPECT_EQ(store->GetProfileNames(), (Names{"Ann"}));
  EXPECT_EQ(store->ActiveProfileName(), "Ann");
  EXPECT_TRUE(fs::exists(File("Ann")));
}

// A directory in place of Bob.profile makes each write of it fail. SetActiveProfile still returns
// true, so a failed save shows only in the log, and it blocks neither the switch to Ann nor the
// index update.
TEST_F(ProfileManagerTest, FailedProfileWriteIsLoggedAndTheIndexStillWritten) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  TestPlayerProfile* bob = Active(*store);
  bob->score = 6;
  fs::create_directories(File("Bob"));  // the file cannot be replaced
  const int errors = engine::Log::ErrorCount();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  EXPECT_GT(engine::Log::ErrorCount(), errors);
  EXPECT_EQ(Active(*store), bob);  // the save did not take: the object in memory stays
  EXPECT_EQ(bob->score, 6);
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Ann"));
  EXPECT_EQ(IndexOnDisk().ProfileNames(), (Names{"Bob", "Ann"}));
  EXPECT_EQ(IndexOnDisk().ActiveProfileName(), "Ann");
}

TEST_F(ProfileManagerTest, FailedIndexWriteIsLoggedAndMemoryKept) {
  auto store = Start();
  // Made after Start, so Init does not meet it; only the later index write runs into the
  // directory.
  fs::create_directories(Dir() / "profiles.collection");
  const int errors = engine::Log::ErrorCount();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  EXPECT_GT(engine::Log::ErrorCount(), errors);
  EXPECT_NE(engine::Log::LastError().find("profiles.collection"), std::string::npos) << engine::Log::LastError();
  EXPECT_EQ(store->GetProfileNames(), (Names{"Bob"}));
}

// The score is set after the only SetActiveProfile call, so the 11 on disk can come only from
// SaveAtExit.
TEST_F(ProfileManagerTest, ExitWritesTheActiveProfileAndTheIndex) {
  auto store = Start();
  ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
  Active(*store)->score = 11;
  store->SaveAtExit();
  EXPECT_EQ(ScoreOnDisk("Bob"), 11);
  EXPECT_EQ(IndexOnDisk().ActiveProfileName(), "Bob");
}

// Nothing calls SaveAtExit here: the end of the world's scope triggers the save. The store pointer
// is not used after that scope.
TEST_F(ProfileManagerTest, AsTheApplicationSingletonItSavesWhenTheApplicationEnds) {
  {
    engine::World world;
    ProfileManager* store = ProfileManager::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(ProfileManager::Instance(), store);
    EXPECT_TRUE(fs::is_directory(Dir()));  // Init ran on first access
    ASSERT_TRUE(store->SetActiveProfile<TestPlayerProfile>("Bob"));
    Active(*store)->score = 12;
    // Shows that no file exists while the world lives, so the 12 read below was written as the
    // world ended.
    EXPECT_FALSE(fs::exists(File("Bob")));
  }
  EXPECT_EQ(ScoreOnDisk("Bob"), 12);
  EXPECT_EQ(IndexOnDisk().ActiveProfileName(), "Bob");
}

}  // namespace
