/*
 * Plays whole shipped levels with the autoplay strategy on every difficulty, and reads a resource
 * counter before and after a building changes state. Each run loads the real content into a world
 * of its own and steps it by 0.05 s. The playing test then reaches the level and the task manager
 * through their shared instances, so the scene must be loaded first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "Game/Level/Autoplay/AutoplayStrategy.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/ResourceIndicator.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/ui/Text.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"

namespace {

const std::filesystem::path kScriptingShipped = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

// The thorn bushes of Level 12's and Level 24's hard roads stand only on the hard difficulty, and
// each level is won on every one.
TEST(ShippedScriptingLevelsTest, TheHardRoadsThornBushStandsOnlyOnHardAndTheLevelIsWonOnEveryDifficulty) {
  for (const auto& [scene, bush] : {std::pair<const char*, const char*>{"Level 12", "Thorn bush"}, {"Level 24", "Thorn bush 2"}}) {
    for (int mode : {0, 1, 2}) {
      SCOPED_TRACE(std::string(scene) + " on difficulty " + std::to_string(mode));
      gameleveltest::GameLevelWorld run(kScriptingShipped, mode, 0.05);
      ASSERT_TRUE(run.loaded && run.world.LoadSceneNow(scene));
      run.world.Step();
      run.world.Step();
      // Find must miss the bush on modes 0 and 1, so both other difficulties run without it.
      EXPECT_EQ(run.world.Find(bush) != nullptr, mode == 2);
      Level::KestraLevel* level = Level::KestraLevel::ExistingInstance();
      ASSERT_NE(level, nullptr);
      const Level::Autoplay::AutoplayStrategy strategy;
      const float limit = level->GameConfig()->OneStarTime();
      // Stopping once the one-star time has passed makes a level that is not won in time fail
      // instead of looping on.
      while (!level->Complete() && level->CurrentLevelTime() <= limit) {
        if (level->Started()) {
          while (auto order = strategy.NextOrder()) {
            // A refused order ends the round; the world steps on before the strategy is asked
            // again.
            if (!Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(order->target.Get(), order->task)) break;
          }
        }
        run.world.Step();
      }
      EXPECT_TRUE(level->Complete());
    }
  }
}

// Level 11 keeps its stock limits: the stone counter shows the limit, and the storehouse raises it
// for good once built.
TEST(ShippedScriptingLevelsTest, TheDarkGrovesStoneCounterShowsTheLimitTheStorehouseRaises) {
  gameleveltest::GameLevelWorld run(kScriptingShipped, 1, 0.05);
  ASSERT_TRUE(run.loaded && run.world.LoadSceneNow("Level 11"));
  for (int frame = 0; frame < 3; ++frame) run.world.Step();
  engine::ui::Text* stone = nullptr;
  for (auto* indicator : run.world.FindObjectsOfType<Level::ResourceIndicator>()) {
    // The resource is tested before its name is read, as an indicator may have none.
    if (indicator->resource() && indicator->resource()->Name() == "Stone") {
      stone = indicator->GetSceneObject().GetComponentInChildren<engine::ui::Text>();
    }
  }
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(stone->GetText(), "2/8");
  Vantor::Game::LevelObject::LevelObject* storehouse = nullptr;
  for (auto* object : run.world.FindObjectsOfType<Vantor::Game::LevelObject::LevelObject>()) {
    if (object->GetSceneObject().Name() == "Storehouse") storehouse = object;
  }
  ASSERT_NE(storehouse, nullptr);
  // Setting the state stands in for building it. The limit goes from 8 to 18 while the 2 in stock
  // stays, and the text changes without a step.
  storehouse->SetCurrentStateName("Built");
  EXPECT_EQ(stone->GetText(), "2/18");
}

}  // namespace
