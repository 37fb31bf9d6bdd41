// The run's last act before it tears the world down is the profile store's final save.
#include <gtest/gtest.h>

#include <sstream>

#include "GameRun.h"
#include "Game/Startup/ScreensizeManager.h"
#include "engine/Files.h"
#include "support/TempFolder.h"

namespace {

TEST(FinalSaveTest, TheRunSavesThePlayerAndTheIndexBeforeItEnds) {
  testsupport::TempFolder folder;
  kestra::RunOptions options;
  options.headless = true;
  options.content = std::string(KESTRA_FIXTURES_DIR) + "/app/startup";
  options.profiles = (folder.Path() / "profiles").string();
  options.frames = 3;
  options.report = (folder.Path() / "report.json").string();
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  // The first player is only listed when the store opens; its file comes with the final save.
  EXPECT_TRUE(engine::Files::Exists(folder.Path() / "profiles" / ".profile"));
  EXPECT_TRUE(engine::Files::Exists(folder.Path() / "profiles" / "profiles.collection"));
  // The lock went with the run, so the next run in this process takes it again.
  EXPECT_EQ(Startup::ScreensizeManager::InstanceLockState(), Startup::ScreensizeManager::LockState::NotTried);
  ASSERT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
}

}  // namespace
