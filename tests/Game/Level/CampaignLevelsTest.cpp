// Every level the game ships, played headless by the autoplay strategy: each must be won within its
// one-star time, with at least one star. The levels are the scenes of content/project.json whose
// name starts with "Level " or names a bonus level, so a level added to the campaign is played here
// without a change to this file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Level/Autoplay/AutoplayStrategy.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/LevelObject/Components/Health/HealthComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Files.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

bool IsLevelScene(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.rfind("Level ", 0) == 0 || lower.find("bonus") != std::string::npos;
}

// The level scenes of the shipped project, in campaign order.
std::vector<std::string> CampaignLevelsShippedLevels() {
  std::vector<std::string> levels;
  const std::optional<std::string> text = engine::Files::ReadAll(kContent / "project.json");
  if (!text) return levels;
  const nlohmann::json project = nlohmann::json::parse(*text, nullptr, false, true);
  if (!project.is_object() || !project.contains("scenes")) return levels;
  for (const auto& scene : project["scenes"]) {
    const std::string name = scene.value("name", "");
    if (IsLevelScene(name)) levels.push_back(name);
  }
  return levels;
}

constexpr int kCampaignLevelsNormal = 1;

// Gives every order the strategy names, each frame, until the level is won or `limit` seconds of
// level time have passed; a log of the orders with their level times.
std::string PlayUntil(gameleveltest::GameLevelWorld& run, Level::KestraLevel& level, float limit) {
  std::ostringstream log;
  const Level::Autoplay::AutoplayStrategy strategy;
  while (!level.Complete() && level.CurrentLevelTime() <= limit) {
    if (level.Started()) {
      // What breaks under clicks (a cracked rock) gets one press a frame, as the bot taps it.
      for (auto* health : run.world.FindObjectsOfType<Vantor::Game::LevelObject::Components::Health::HealthComponent>()) {
        if (health->Active() && health->ClickDamage() > 0.0f && health->CurrentHealth() > 0.0f && health->LevelObject()) {
          Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
              Vantor::Game::Level::LevelMouseEvent(Vantor::Game::Level::LevelMouseEventType::MouseDown, health->LevelObject()));
          log << "  " << level.CurrentLevelTime() << " s: taps " << health->GetSceneObject().Name() << "\n";
        }
      }
      while (std::optional<Level::Autoplay::AutoplayOrder> order = strategy.NextOrder()) {
        if (!Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(order->target.Get(), order->task)) break;
        log << "  " << level.CurrentLevelTime() << " s: " << order->target->GetSceneObject().Name() << " <- "
            << order->task->Id() << "\n";
      }
    }
    run.world.Step();
  }
  return log.str();
}

class CampaignLevelsTest : public ::testing::TestWithParam<std::string> {};

// Twenty-four regular levels and three bonus levels.
TEST(CampaignLevelsListTest, TheCampaignHasItsLevelsAndThreeBonusLevels) {
  const std::vector<std::string> levels = CampaignLevelsShippedLevels();
  auto has = [&levels](const std::string& name) { return std::find(levels.begin(), levels.end(), name) != levels.end(); };
  for (int level = 1; level <= 24; ++level) EXPECT_TRUE(has("Level " + std::to_string(level))) << level;
  for (int bonus = 1; bonus <= 3; ++bonus) EXPECT_TRUE(has("Bonus Level " + std::to_string(bonus))) << bonus;
  EXPECT_EQ(std::count_if(levels.begin(), levels.end(), [](const std::string& name) { return name.rfind("Level ", 0) == 0; }), 24);
}

TEST_P(CampaignLevelsTest, TheBotWinsWithinTheOneStarTime) {
  // Frames of a twentieth of a second, on the normal difficulty.
  gameleveltest::GameLevelWorld run(kContent, kCampaignLevelsNormal, 0.05);
  ASSERT_TRUE(run.loaded && run.world.LoadSceneNow(GetParam())) << run.database.Errors().Text();
  Level::KestraLevel* level = Level::KestraLevel::ExistingInstance();
  ASSERT_NE(level, nullptr);
  const Level::KestraLevelConfig* config = level->GameConfig();
  ASSERT_NE(config, nullptr);
  EXPECT_LT(config->ThreeStarsTime(), config->TwoStarsTime());
  EXPECT_LT(config->TwoStarsTime(), config->OneStarTime());

  const std::string orders = PlayUntil(run, *level, config->OneStarTime());

  ASSERT_TRUE(level->Complete()) << GetParam() << " not won in " << config->OneStarTime() << " s; orders:\n" << orders;
  EXPECT_LT(level->CurrentLevelTime(), config->OneStarTime());
  ASSERT_TRUE(level->StarsCount().has_value());
  EXPECT_GE(*level->StarsCount(), 1);
  std::cout << GetParam() << ": won in " << level->CurrentLevelTime() << " s with " << *level->StarsCount() << " star(s)\n"
            << orders;
}

INSTANTIATE_TEST_SUITE_P(Shipped, CampaignLevelsTest, ::testing::ValuesIn(CampaignLevelsShippedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (char c : info.param) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
