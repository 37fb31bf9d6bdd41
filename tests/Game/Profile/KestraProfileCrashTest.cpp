// A saving process killed at any moment leaves every profile and the index whole: each holds
// either the values of the save before or those of the save under way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Files.h"
#include "support/TempFolder.h"

using namespace Vantor::Common::Profiles;
using Profile::KestraPlayerProfile;
namespace fs = std::filesystem;

namespace {

// Every value a save touches carries the save's generation, so a mix of two saves shows.
void Stamp(KestraPlayerProfile& profile, int generation) {
  // This counter is the reference: CheckedGeneration reads the generation from it and compares the
  // other stamped values with it.
  profile.SetAttackMouse(generation);
  profile.SetSandglassUsed(generation);
  profile.SavePersistentResourceCount("generation", static_cast<float>(generation));
  // The remainder keeps the stars between 0 and 5. Reading a file brings larger counts back to 5,
  // which would look like a mixed save.
  for (int i = 0; i < 120; ++i) profile.GetLevelResult("Level " + std::to_string(i)).SetStarsCount(generation % 6);
  for (int i = 0; i < 60; ++i) profile.SavePersistentResourceCount("counter" + std::to_string(i), static_cast<float>(generation));
}

// Runs in the forked child and has no normal way out: the parent's kill ends it.
[[noreturn]] void SaveForever(const fs::path& dir) {
  ProfileManager::SetProfilesPath(dir);
  ProfileManager store;
  store.Init();
  const std::string players[] = {"Ann", "Bob"};
  for (int turn = 0;; ++turn) {
    // Three turns for each player: turns 0 to 2 save Ann, 3 to 5 Bob, 6 to 8 Ann again.
    const std::string& player = players[(turn / 3) % 2];
    store.SetActiveProfile<KestraPlayerProfile>(player);
    auto* profile = store.GetActiveProfile<KestraPlayerProfile>();
    // _exit leaves without running the test program's exit handlers in the child. The parent then
    // sees a normal exit instead of a signal and fails the round.
    if (profile == nullptr) _exit(3);
    // Counting on from the loaded profile lets each new child continue where the last completed
    // save stopped, so generations grow from round to round.
    Stamp(*profile, profile->AttackMouse() + 1);
    // The loop has no separate save call: the stamped values reach the disk through
    // SetActiveProfile.
    store.SetActiveProfile<KestraPlayerProfile>(player);
  }
}

// The generation a profile file holds; fails the test when the file is torn or mixed.
int CheckedGeneration(const fs::path& file) {
  const auto bytes = engine::Files::ReadAll(file);
  if (!bytes) {
    ADD_FAILURE() << file << " is missing";
    // Generations start at 0, so -1 also fails the caller's comparison with the last one seen.
    return -1;
  }
  std::unique_ptr<PlayerProfile> read;
  try {
    read = ProfileFormat::DecodeProfile(*bytes);
  } catch (const std::exception& error) {
    ADD_FAILURE() << file << ": " << error.what();
    return -1;
  }
  // The cast gives null both for a file without a profile and for a profile of another class.
  auto* profile = dynamic_cast<KestraPlayerProfile*>(read.get());
  if (profile == nullptr) {
    ADD_FAILURE() << file << " holds no profile";
    return -1;
  }
  const int generation = profile->AttackMouse();
  EXPECT_EQ(profile->SandglassUsed(), generation) << file;
  EXPECT_EQ(profile->GetPersistentResourceCount("generation"), static_cast<float>(generation)) << file;
  EXPECT_EQ(profile->GetPersistentResourceCount("counter59"), static_cast<float>(generation)) << file;
  // At generation 0 the profile was never stamped and has no level records. The counters above
  // still match, because a missing one reads as 0.
  if (generation > 0) {
    EXPECT_EQ(profile->GetLevelResults().size(), 120u) << file;
    // The last record is the one Stamp adds last, so a list that was cut short or half updated
    // shows here. Generation 14 expects 14 % 6 = 2 stars.
    EXPECT_EQ(profile->GetLevelResults().back().StarsCount(), generation % 6) << file;
  }
  return generation;
}

}  // namespace

TEST(KestraProfileCrashTest, KilledWhileSavingLeavesOldOrNewFilesNeverTornOnes) {
  testsupport::TempFolder folder;
  const fs::path dir = folder.Path() / "CE";
  {
    ProfileManager::SetProfilesPath(dir);
    ProfileManager store;
    store.Init();
    // Both players and the index are on disk before the first kill, so a file missing later was
    // lost by a save.
    store.SetActiveProfile<KestraPlayerProfile>("Ann");
    store.SetActiveProfile<KestraPlayerProfile>("Bob");
    store.SaveAtExit();
  }
  // Kills land anywhere within a few save cycles of the child's start, however fast this build is.
  const auto started = std::chrono::steady_clock::now();
  {
    ProfileManager::SetProfilesPath(dir);
    ProfileManager store;
    store.Init();
    for (const char* player : {"Ann", "Ann", "Bob", "Bob"}) store.SetActiveProfile<KestraPlayerProfile>(player);
  }
  const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  std::mt19937 random(20261222);
  // Pauses run from nothing to four measured cycles: with a cycle of 2000 microseconds, up to
  // 8000.
  std::uniform_int_distribution<long> pause(0, 4 * cycle.count());
  int last[2] = {0, 0};
  int progressed = 0;
  for (int round = 0; round < 200; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Never returns, so the child cannot go on into the parent's part of the loop.
    if (child == 0) SaveForever(dir);
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up a write.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // The files are read only after the child is gone, so nothing changes them during the checks.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself in round " << round;

    const std::string names[] = {"Ann", "Bob"};
    for (int i = 0; i < 2; ++i) {
      const int generation = CheckedGeneration(dir / (names[i] + ".profile"));
      // An equal generation is fine, as the kill may come before a save completes. A smaller one
      // means that a completed save was lost.
      EXPECT_GE(generation, last[i]) << names[i] << " went back in round " << round;
      if (generation > last[i]) ++progressed;
      last[i] = std::max(last[i], generation);
    }
    const auto index = ProfileFormat::DecodeCollection(*engine::Files::ReadAll(dir / "profiles.collection"));
    ASSERT_TRUE(index) << "round " << round;
    EXPECT_EQ(index->ProfileNames(), (std::vector<std::string>{"Ann", "Bob"})) << "round " << round;
    // EXPECT failures do not end the test, so this stops at the first bad round and leaves its
    // files out of further saves.
    if (HasFailure()) return;
  }
  EXPECT_GT(progressed, 0) << "no save ever completed: the kills came too early to test anything";
  std::cout << "saves seen to complete between kills: " << progressed << "\n";

  // Temporary files left by the killed writers are not mistaken for players.
  ProfileManager::SetProfilesPath(dir);
  ProfileManager store;
  store.Init();
  EXPECT_EQ(store.GetProfileNames(), (std::vector<std::string>{"Ann", "Bob"}));
}
