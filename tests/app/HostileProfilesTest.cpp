// Hostile things in the profiles folder, through the store and the `kestra` command: nothing
// blocks, nothing readable is lost, and what cannot be a profile is reported and set aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Game/Profile/KestraPlayerProfile.h"
#include "ProfilesCommand.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "KestraProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Profile::KestraPlayerProfile;
using Vantor::Common::Profiles::ProfileCollection;
using Vantor::Common::Profiles::ProfileFormat;
using Vantor::Common::Profiles::ProfileManager;

const std::string kHostileProfilesStartup = std::string(KESTRA_FIXTURES_DIR) + "/app/startup";

using HostileProfilesFinished = testsupport::KestraFinished;

// Runs the command as a process of its own with a time limit in seconds, so that a wait on a pipe
// shows as exited being false instead of hanging the tests. With asNobody it runs as another user.
HostileProfilesFinished HostileProfilesRun(const std::vector<std::string>& arguments, const fs::path& folder, int seconds, bool asNobody = false) {
  return testsupport::RunKestraProcess(arguments, folder, seconds, asNobody);
}

class HostileProfilesTest : public ::testing::Test {
 protected:
  // The path, the corruption flag and name, and the log counters are static and outlive a test, so
  // they are set anew here. This must happen before a test makes its store, and the folders must
  // exist before their permissions can be opened.
  void SetUp() override {
    fs::create_directories(Profiles());
    fs::create_directories(_folder / "home");
    // Open to the other user the permission case runs as.
    fs::permissions(_folder.Path(), fs::perms::all);
    fs::permissions(Profiles(), fs::perms::all);
    fs::permissions(_folder / "home", fs::perms::all);
    ProfileFormat::RegisterProfileClass<KestraPlayerProfile>();
    ProfileManager::SetProfilesPath(Profiles());
    ProfileManager::SetCurrentProfileCorrupted(false);
    ProfileManager::SetCorruptedProfileName("");
    engine::Log::ResetCounters();
  }
  // The flag would otherwise stay set for later tests in this process that do not use this
  // fixture.
  void TearDown() override { ProfileManager::SetCurrentProfileCorrupted(false); }

  fs::path Profiles() const { return _folder / "profiles"; }

  // Ann and Bob, Ann active, saved as the game saves them.
  void TwoPlayers() {
    // The last player made active stays active, so Ann comes second. The index keeps the order in
    // which they were added, which is why the listings below show Bob before Ann. The files are
    // complete on disk only after the save at exit.
    ProfileManager store;
    store.Init();
    store.SetActiveProfile<KestraPlayerProfile>("Bob");
    store.SetActiveProfile<KestraPlayerProfile>("Ann");
    store.GetActiveProfile<KestraPlayerProfile>()->SavePersistentResourceCount("Money", 7);
    store.SaveAtExit();
  }

  // Lists the players in this process, one string per line of output. The active player's line
  // starts with an asterisk and the others with two spaces, and names are quoted, so a nameless
  // active player reads * "". The status and the errors are dropped: a failed listing shows only
  // as missing lines.
  std::vector<std::string> Listed() {
    kestra::ProfilesOptions options;
    options.profiles = Profiles().string();
    std::ostringstream out;
    std::ostringstream err;
    kestra::RunProfiles(options, out, err);
    std::vector<std::string> names;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) names.push_back(line);
    return names;
  }

  testsupport::TempFolder _folder;
};

TEST_F(HostileProfilesTest, APipeInPlaceOfTheIndexBlocksNoCommandAndIsSetAside) {
  ASSERT_EQ(::mkfifo((Profiles() / "profiles.collection").c_str(), 0666), 0);
  // The listing goes first, while the pipe is still there. The game run after it moves the pipe
  // aside and writes a regular index under the same name, so in the other order the listing would
  // have nothing to refuse.
  const HostileProfilesFinished listing = HostileProfilesRun({"profiles", "--profiles", Profiles().string()}, _folder.Path(), 20);
  ASSERT_TRUE(listing.exited) << "kestra profiles waited on the pipe";
  EXPECT_EQ(listing.status, 1);
  EXPECT_NE(listing.output.find("not a regular file"), std::string::npos) << listing.output;

  const HostileProfilesFinished game = HostileProfilesRun({"--headless", "--content", kHostileProfilesStartup, "--profiles", Profiles().string(), "--frames", "3"},
                                  _folder.Path(), 30);
  ASSERT_TRUE(game.exited) << "the game waited on the pipe";
  // The listing fails on the pipe, but the game has to start and end normally despite it.
  EXPECT_EQ(game.status, 0) << game.output;
  EXPECT_TRUE(fs::is_fifo(Profiles() / "profiles.collection.corrupt"));
  EXPECT_TRUE(fs::is_regular_file(Profiles() / "profiles.collection"));
}

TEST_F(HostileProfilesTest, APipeInPlaceOfTheActivePlayersFileBlocksNothingAndIsSetAside) {
  TwoPlayers();
  // The index still names Ann as the active player, so the game goes to her file at start and
  // meets the pipe. The old file is removed first because mkfifo does not replace one.
  fs::remove(Profiles() / "Ann.profile");
  ASSERT_EQ(::mkfifo((Profiles() / "Ann.profile").c_str(), 0666), 0);
  const HostileProfilesFinished show = HostileProfilesRun({"profiles", "--profiles", Profiles().string(), "--show", "Ann"}, _folder.Path(), 20);
  ASSERT_TRUE(show.exited) << "kestra profiles waited on the pipe";
  EXPECT_EQ(show.status, 1);
  EXPECT_NE(show.output.find("not a regular file"), std::string::npos) << show.output;

  const HostileProfilesFinished game = HostileProfilesRun({"--headless", "--content", kHostileProfilesStartup, "--profiles", Profiles().string(), "--frames", "3"},
                                  _folder.Path(), 30);
  ASSERT_TRUE(game.exited) << "the game waited on the pipe";
  EXPECT_EQ(game.status, 0) << game.output;
  EXPECT_NE(game.output.find("Ann.profile"), std::string::npos) << game.output;
  EXPECT_TRUE(fs::is_fifo(Profiles() / "Ann.profile.corrupt"));
  // Setting Ann's pipe aside must not cost the other player his file.
  EXPECT_TRUE(fs::is_regular_file(Profiles() / "Bob.profile"));
}

TEST_F(HostileProfilesTest, WhatCannotBeAPlayersProfileIsReportedAndSetAside) {
  TwoPlayers();
  // Bob's file holds another class's data (an index); a folder is named like a profile.
  ASSERT_TRUE(engine::Files::WriteAtomic(Profiles() / "Bob.profile", ProfileFormat::EncodeCollection(ProfileCollection())));
  // The inner folder shows that the whole tree is moved aside with its contents, not emptied or
  // made anew. Cid was never added to the store, so the report at Init comes from what lies in the
  // folder.
  fs::create_directories(Profiles() / "Cid.profile" / "inside");
  {
    // The store lives in its own block and saves at its end, so the listing further down reads
    // what was left on disk.
    ProfileManager store;
    store.Init();
    EXPECT_NE(engine::Log::LastError().find("Cid.profile\": not a regular file"), std::string::npos)
        << engine::Log::LastError();
    EXPECT_TRUE(fs::is_directory(Profiles() / "Cid.profile.corrupt" / "inside"));
    // Clears the message about Cid, so that the next one can only come from opening Bob.
    engine::Log::ResetCounters();
    // The call returns true although Bob's file was refused. What went wrong is told by the log
    // and by the static flag and name checked next.
    EXPECT_TRUE(store.SetActiveProfile<KestraPlayerProfile>("Bob"));
    EXPECT_NE(engine::Log::LastError().find("Bob.profile\": holds no player profile of this game"), std::string::npos)
        << engine::Log::LastError();
    EXPECT_TRUE(ProfileManager::CurrentProfileCorrupted());
    EXPECT_EQ(ProfileManager::CorruptedProfileName(), "Bob");
    // Not kept in its place: the file is found under the .corrupt name below.
    EXPECT_FALSE(ProfileManager::CorruptedProfileKept());
    store.SaveAtExit();
  }
  EXPECT_TRUE(fs::exists(Profiles() / "Bob.profile.corrupt"));
  const std::vector<std::string> listed = Listed();
  // Bob has left the list with his file, and Cid never entered it. Only the end of the line is
  // compared, so it does not matter here whether Ann is marked as active.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_TRUE(listed[0].ends_with("\"Ann\"")) << listed[0];
}

TEST_F(HostileProfilesTest, AProfileThatMayNotBeReadStaysWhereItIsAndItsPlayerStaysListed) {
  TwoPlayers();
  // Read before the permissions go, to compare the bytes after both commands have run.
  const std::string before = engine::Files::ReadAll(Profiles() / "Ann.profile").value_or("");
  fs::permissions(Profiles() / "Ann.profile", fs::perms::none);
  // Runs as the other user because root reads files whatever their permission bits say, and the
  // refusal would never happen. SetUp opened the folders to that user for this.
  const HostileProfilesFinished show = HostileProfilesRun({"profiles", "--profiles", Profiles().string(), "--show", "Ann"}, _folder.Path(), 20, true);
  ASSERT_TRUE(show.exited);
  EXPECT_EQ(show.status, 1);
  EXPECT_NE(show.output.find("permission denied"), std::string::npos) << show.output;

  const HostileProfilesFinished game = HostileProfilesRun({"--headless", "--content", kHostileProfilesStartup, "--profiles", Profiles().string(), "--frames", "3"},
                                  _folder.Path(), 30, true);
  ASSERT_TRUE(game.exited);
  EXPECT_EQ(game.status, 0) << game.output;
  EXPECT_NE(game.output.find("Ann.profile\": cannot read"), std::string::npos) << game.output;
  EXPECT_NE(game.output.find("permission denied; the file is left where it is"), std::string::npos) << game.output;
  // A file that cannot be read may still be a good profile, so unlike a pipe or another class's
  // data it must be neither renamed nor changed.
  EXPECT_FALSE(fs::exists(Profiles() / "Ann.profile.corrupt"));
  EXPECT_EQ(engine::Files::ReadAll(Profiles() / "Ann.profile"), before);
  // The run went on with a new nameless player, as it does when the active one cannot be read.
  EXPECT_EQ(Listed(), std::vector<std::string>({"  \"Bob\"", "  \"Ann\"", "* \"\""}));
}

TEST_F(HostileProfilesTest, TemporaryFilesOfSavesThatDiedAreRemovedAtStart) {
  TwoPlayers();
  // Gets the number of a process that has ended. The child leaves through _exit, so it runs none
  // of the exit handlers inherited from the test program. The parent then waits for it, as an
  // ended child that nobody has waited for still holds its number.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  // The parent of this process serves as a live owner, since it is still running while the test
  // does.
  const std::string alive = std::to_string(::getppid());
  // The number after the file name is the saving process, followed by a counter. A leftover goes
  // only if that process is gone, whether it belongs to a player's file or to the index.
  const std::vector<std::string> stale = {".Ann.profile." + dead + ".0.tmp", ".profiles.collection." + dead + ".3.tmp"};
  // Three reasons to stay: the saving process is alive, the place of its number holds no number,
  // or the name does not have this form at all.
  const std::vector<std::string> kept = {".Ann.profile." + alive + ".0.tmp", ".Ann.profile.x.0.tmp", "notes.tmp"};
  for (const auto& name : stale) ASSERT_TRUE(engine::Files::WriteAtomic(Profiles() / name, "half a save"));
  for (const auto& name : kept) ASSERT_TRUE(engine::Files::WriteAtomic(Profiles() / name, "someone's"));

  const HostileProfilesFinished game = HostileProfilesRun({"--headless", "--content", kHostileProfilesStartup, "--profiles", Profiles().string(), "--frames", "3"},
                                  _folder.Path(), 30);
  ASSERT_TRUE(game.exited);
  EXPECT_EQ(game.status, 0) << game.output;
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(Profiles() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(Profiles() / name)) << name;
  EXPECT_EQ(Listed(), std::vector<std::string>({"  \"Bob\"", "* \"Ann\""}));
}

TEST_F(HostileProfilesTest, AnEnumerationKeyIsReadByItsLastNameSegmentAndWrittenUnderOurs) {
  {
    ProfileManager store;
    store.Init();
    store.SetActiveProfile<KestraPlayerProfile>("Ann");
    store.GetActiveProfile<KestraPlayerProfile>()->Equip()[Profile::EquipPart::Legs] = "Boots";
    store.SaveAtExit();
  }
  // Another writer kept the enumeration in another namespace and another library.
  std::string bytes = engine::Files::ReadAll(Profiles() / "Ann.profile").value_or("");
  // Replacements must be as long as the original, so that the bytes after them keep their offsets
  // in the encoded file. Profile and Another have seven letters each, Kestra and Others six.
  auto replaceAll = [&](const std::string& from, const std::string& to) {
    ASSERT_EQ(from.size(), to.size());
    int count = 0;
    // The search goes on behind the replaced text, so nothing just written is matched again.
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()), ++count) {
      bytes.replace(at, from.size(), to);
    }
    // Without a match the file would stay as our own writer made it, and the rest of the test
    // would pass without showing anything.
    ASSERT_GT(count, 0) << from;
  };
  replaceAll("Profile.EquipPart", "Another.EquipPart");
  replaceAll("Kestra, Version=0.0.0.0", "Others, Version=1.2.3.4");
  ASSERT_TRUE(engine::Files::WriteAtomic(Profiles() / "Ann.profile", bytes));

  kestra::ProfilesOptions options;
  options.profiles = Profiles().string();
  options.show = "Ann";
  options.showGiven = true;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(kestra::RunProfiles(options, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("\"Legs\": \"Boots\""), std::string::npos) << out.str();
  {
    // A new store has to load the altered file from disk. Saving it again is what brings the key's
    // type back under our own name, which the last two checks look for in the raw bytes.
    ProfileManager store;
    store.Init();
    ASSERT_NE(store.GetActiveProfile<KestraPlayerProfile>(), nullptr) << engine::Log::LastError();
    EXPECT_EQ(store.GetActiveProfile<KestraPlayerProfile>()->Equip()[Profile::EquipPart::Legs], "Boots");
    store.SaveAtExit();
  }
  const std::string written = engine::Files::ReadAll(Profiles() / "Ann.profile").value_or("");
  EXPECT_NE(written.find("Profile.EquipPart"), std::string::npos);
  EXPECT_EQ(written.find("Another.EquipPart"), std::string::npos);
}

}  // namespace
