#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Game/Level/Autoplay/AutoplayStrategy.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"

namespace {

const std::filesystem::path kShipped = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

// Level 12's thorn bush stands only on the hard difficulty, and the level is won on every one.
TEST(ShippedScriptingLevelsTest, TheMerchantsRoadHasItsThornBushOnlyOnHardAndIsWonOnEveryDifficulty) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    gameleveltest::GameLevelWorld run(kShipped, mode, 0.05);
    ASSERT_TRUE(run.loaded && run.world.LoadSceneNow("Level 12"));
    run.world.Step();
    run.world.Step();
    EXPECT_EQ(run.world.Find("Thorn bush") != nullptr, mode == 2);
    Level::KestraLevel* level = Level::KestraLevel::ExistingInstance();
    ASSERT_NE(level, nullptr);
    const Level::Autoplay::AutoplayStrategy strategy;
    const float limit = level->GameConfig()->OneStarTime();
    while (!level->Complete() && level->CurrentLevelTime() <= limit) {
      if (level->Started()) {
        while (auto order = strategy.NextOrder()) {
          if (!Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(order->target.Get(), order->task)) break;
        }
      }
      run.world.Step();
    }
    EXPECT_TRUE(level->Complete());
  }
}

}  // namespace
