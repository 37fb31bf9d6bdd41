/*
 * Checks how the game picks its window mode, keeps to a single running instance and moves on from
 * its first scene. The window mode is tested as a plain calculation on display sizes. The instance
 * lock is tested on a temporary profiles folder, where a second lock object in the same process
 * plays the other instance. The last tests run whole scenes in a StartupWorld. Lock state, quit
 * action, windowed override and display size are static, so the fixtures set them up and put them
 * back around each test.
 */
#include "Game/Startup/ScreensizeManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Startup/StartupWorld.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"

namespace {

using startuptest::StartupContent;
using startuptest::StartupWorld;
using Startup::ScreensizeManager;
using Vantor::Common::Profiles::ProfileManager;
namespace fs = std::filesystem;

// Ratios are limited to the range from 4:3 to 16:9. In full screen only the target is limited and
// the fact ratio stays that of the display: 1280x1024 gives 1.25 and 4:3. In a window both are
// limited, so 800x200, a ratio of 4, becomes 16:9, while 1024x600 lies inside the range and keeps
// its 1.707.
TEST(ScreensizeManagerTest, WindowModeFollowsTheDisplay) {
  struct Case {
    bool fullscreen;
    int displayWidth, displayHeight;
    float fact, target;
    int width, height;
  };
  const float wide = 16.0f / 9.0f;
  const float square = 4.0f / 3.0f;
  // Windowed heights leave 200 below the display's height and stop at 768: 1080 gives 768, 600
  // gives 400. The width is height times ratio, cut down to a whole number: 768 * 16 / 9 = 1365.3
  // gives 1365, and 400 * 1024 / 600 = 682.7 gives 682. Full screen expects 0 for both.
  const Case cases[] = {
      {true, 1920, 1080, wide, wide, 0, 0},
      {true, 2560, 1080, 2560.0f / 1080.0f, wide, 0, 0},
      {true, 1280, 1024, 1.25f, square, 0, 0},
      {false, 1920, 1080, wide, wide, 1365, 768},
      {false, 1280, 1024, square, square, 1024, 768},
      {false, 1024, 600, 1024.0f / 600.0f, 1024.0f / 600.0f, 682, 400},
      // A display no higher than the margin: the window takes the display's height, never 0.
      {false, 800, 200, wide, wide, 355, 200},
      {false, 800, 150, wide, wide, 266, 150},
      // A display that reports no size: 4:3 and the largest window.
      {false, 0, 0, square, square, 1024, 768},
      {true, 1920, 0, square, square, 0, 0},
  };
  for (const Case& c : cases) {
    const auto mode = ScreensizeManager::ComputeWindowMode(c.fullscreen, c.displayWidth, c.displayHeight);
    const std::string what = std::to_string(c.displayWidth) + "x" + std::to_string(c.displayHeight) +
                             (c.fullscreen ? " full screen" : " windowed");
    EXPECT_EQ(mode.fullscreen, c.fullscreen) << what;
    EXPECT_NEAR(mode.factAspectRatio, c.fact, 1e-5f) << what;
    EXPECT_NEAR(mode.targetAspectRatio, c.target, 1e-5f) << what;
    EXPECT_EQ(mode.width, c.width) << what;
    EXPECT_EQ(mode.height, c.height) << what;
  }
}

// Counts quits instead of ending the run, and points the profiles at a folder of its own. The lock
// file sits beside the profiles.
class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lock is static, so one left by an earlier test would make the first EnsureSingleInstance
    // call here succeed without taking anything.
    ScreensizeManager::ReleaseInstanceLock();
    ScreensizeManager::SetQuitAction([this] { ++quits; });
    ProfileManager::SetProfilesPath(_folder.Path() / "CE");
  }
  void TearDown() override {
    ScreensizeManager::ReleaseInstanceLock();
    // The quit action captures this fixture, so it has to go before the fixture is destroyed.
    ScreensizeManager::SetQuitAction({});
  }
  fs::path LockFile() const { return _folder.Path() / "CE" / "unique.tmp"; }

  testsupport::TempFolder _folder;
  int quits = 0;
};

// A lock file that merely exists does not count as held, so one left after a crash cannot block
// the game. Its text survives taking and releasing the lock.
TEST_F(InstanceLockTest, TheLockIsTakenOnceAndTheFileKept) {
  fs::create_directories(_folder.Path() / "CE");
  std::ofstream(LockFile()) << "left by an earlier run";
  ASSERT_TRUE(ScreensizeManager::EnsureSingleInstance());
  EXPECT_EQ(ScreensizeManager::InstanceLockState(), ScreensizeManager::LockState::Taken);
  EXPECT_TRUE(ScreensizeManager::EnsureSingleInstance());
  // Held: nobody else can take it now.
  engine::Files::Lock other(LockFile());
  EXPECT_TRUE(other.Busy());
  ScreensizeManager::ReleaseInstanceLock();
  EXPECT_EQ(*engine::Files::ReadAll(LockFile()), "left by an earlier run");
  EXPECT_EQ(quits, 0);
}

// The refusal has three effects: a false result, a locked-out profile store and one quit request.
TEST_F(InstanceLockTest, ALockHeldElsewhereLocksTheStoreOutAndQuits) {
  fs::create_directories(_folder.Path() / "CE");
  engine::Files::Lock first(LockFile());
  ASSERT_TRUE(first.Taken());
  EXPECT_FALSE(ScreensizeManager::EnsureSingleInstance());
  EXPECT_EQ(ScreensizeManager::InstanceLockState(), ScreensizeManager::LockState::HeldByAnotherInstance);
  EXPECT_TRUE(ProfileManager::LockedOut());
  EXPECT_EQ(quits, 1);
  // Asked again by the next start-up step: still refused, told once.
  const int errors = engine::Log::ErrorCount();
  EXPECT_FALSE(ScreensizeManager::EnsureSingleInstance());
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(engine::Log::ErrorCount(), errors);
  // The store of this instance reads and writes nothing.
  ProfileManager store;
  store.Init();
  EXPECT_FALSE(store.SetActiveProfile<Profile::KestraPlayerProfile>("Ann"));
  store.SaveAtExit();
  // The lock file is the only entry, so neither Init, the refused profile nor the save at exit
  // wrote anything.
  EXPECT_EQ(engine::Files::List(_folder.Path() / "CE"), (std::vector<fs::path>{LockFile()}));
  // Once the other instance is gone the lock can be had.
  first.Release();
  // A refusal is not final. The next call tries the file again, and success also lifts the store's
  // lockout.
  EXPECT_TRUE(ScreensizeManager::EnsureSingleInstance());
  EXPECT_FALSE(ProfileManager::LockedOut());
}

// A regular file stands where the parent folder should be, so the lock file cannot be created.
// That is no sign of another instance, so the game goes on and the profiles stay usable.
TEST_F(InstanceLockTest, AnyOtherFailureIsLoggedAndTheGameRunsWithoutTheLock) {
  std::ofstream(_folder.Path() / "file") << "a file where the folder should be";
  ProfileManager::SetProfilesPath(_folder.Path() / "file" / "CE");
  EXPECT_TRUE(ScreensizeManager::EnsureSingleInstance());
  EXPECT_EQ(ScreensizeManager::InstanceLockState(), ScreensizeManager::LockState::Unavailable);
  EXPECT_FALSE(ProfileManager::LockedOut());
  EXPECT_NE(engine::Log::LastError().find("without the single-instance lock"), std::string::npos) << engine::Log::LastError();
  EXPECT_EQ(quits, 0);
}

TEST_F(InstanceLockTest, StartUpWithAnotherInstanceRunningLeavesTheProfilesAlone) {
  // Drops the counter of the fixture, so that the quit request reaches the world, where its exit
  // status can be read.
  ScreensizeManager::SetQuitAction({});
  StartupContent content;
  content.Scene("Splash", R"([{"name": "Screen", "components": [{"type": "ScreensizeManager"}]}])");
  StartupWorld game{content};
  fs::create_directories(game.ProfilesDir());
  // Must be held before Build, because the check runs while the scene is being loaded.
  engine::Files::Lock first(game.ProfilesDir() / "unique.tmp");
  ASSERT_TRUE(first.Taken());
  ASSERT_TRUE(game.Build("Splash"));
  EXPECT_TRUE(game.world.QuitRequested());
  EXPECT_EQ(game.world.QuitStatus(), ScreensizeManager::AnotherInstanceExitStatus);
  EXPECT_EQ(ProfileManager::ExistingInstance(), nullptr);
  // Shut down by hand before looking into the folder, so that anything saved on the way out would
  // show up too.
  game.world.Shutdown();
  EXPECT_EQ(engine::Files::List(game.ProfilesDir()), (std::vector<fs::path>{game.ProfilesDir() / "unique.tmp"}));
}

class ScreenCheckTest : public ::testing::Test {
 protected:
  // A ratio of 1.25 lies outside the limits, so the fact and target ratios differ and a mix-up
  // between them would show.
  void SetUp() override { engine::Screen::ReportDisplaySize(1280, 1024); }
  void TearDown() override {
    engine::Screen::ReportDisplaySize(0, 0);
    ScreensizeManager::SetWindowedOverride(false);
    engine::Screen::SetFullscreen(false);
  }
  static StartupContent Content() {
    StartupContent content;
    content.Scene("First", R"([{"name": "Screen", "components": [{"type": "ScreensizeManager"}]}])");
    content.Scene("Splash", R"([{"name": "SplashRoot"}])");
    return content;
  }
};

// The screen is set up during Build, before any frame has run. The manager then opens Splash by
// itself and outlives the scene it came from.
TEST_F(ScreenCheckTest, AFullScreenProfileGetsTheFullScreenThenTheSplash) {
  StartupWorld game{Content()};
  ASSERT_TRUE(game.Build("First"));
  auto* screen = ScreensizeManager::ExistingInstance();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(engine::Screen::Fullscreen());
  EXPECT_FLOAT_EQ(ScreensizeManager::FactAspectRatio(), 1.25f);
  EXPECT_FLOAT_EQ(ScreensizeManager::TargetAspectRatio(), 4.0f / 3.0f);
  EXPECT_EQ(screen->windowName, Profile::ProfileLocation::ProductFolder());
  EXPECT_EQ(engine::Screen::WindowTitle(), screen->windowName);
  EXPECT_EQ(ScreensizeManager::InstanceLockState(), ScreensizeManager::LockState::Taken);
  game.FramesUntil([&] { return game.world.ActiveScene().Name() == "Splash"; }, 60);
  EXPECT_EQ(game.world.ActiveScene().Name(), "Splash");
  // It stays, and so does the lock.
  EXPECT_EQ(ScreensizeManager::ExistingInstance(), screen);
  EXPECT_EQ(ScreensizeManager::InstanceLockState(), ScreensizeManager::LockState::Taken);
}

TEST_F(ScreenCheckTest, AWindowedProfileOrTheCommandLineGetsAWindow) {
  // Two ways to the same window. With false the profile itself asks for a window. With true the
  // profile asks for full screen and the override wins.
  for (bool override : {false, true}) {
    ScreensizeManager::SetWindowedOverride(override);
    StartupWorld game{Content()};
    ASSERT_TRUE(game.Build("First"));
    auto* player = ProfileManager::ExistingInstance()->GetActiveProfile<Profile::KestraPlayerProfile>();
    player->SetFullscreen(override);
    auto* screen = ScreensizeManager::ExistingInstance();
    // Build has already run this check with the profile's earlier setting, so it has to run again
    // to take up the change.
    screen->CheckScreenSize();
    EXPECT_FALSE(engine::Screen::Fullscreen());
    EXPECT_EQ(screen->windowWidth, 1024);
    EXPECT_EQ(screen->windowHeight, 768);
    EXPECT_FLOAT_EQ(ScreensizeManager::FactAspectRatio(), 4.0f / 3.0f);
    // The command line's choice holds for the run only: the profile keeps its own.
    EXPECT_EQ(player->Fullscreen(), override);
  }
}

}  // namespace
