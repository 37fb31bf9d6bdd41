// Where a late level's developer record lies below the best the star-time solver finds (its search
// runs over the bot's own orders), a person can beat it: a few first orders that the bot never
// gives, followed by the bot's own play, win within the record, while the bot alone does not.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Game/Level/Autoplay/AutoplayStrategy.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/LevelObject/Components/Health/HealthComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/LevelObjectState.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/SceneObject.h"

namespace {

const std::filesystem::path kLateCampaignContent = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

struct BetterPlanCase {
  const char* scene;
  std::vector<const char*> firstObjects;  // ordered, in turn, before the bot plays on
};

struct LateCampaignRun {
  float levelTime = 0.0f;
  float developerTime = 0.0f;
};

// Plays the level on the normal difficulty; the first task of each of the `first` objects is
// ordered, in turn, as soon as the level can take it. The level time when won, or none within the
// one-star time.
std::optional<LateCampaignRun> LateCampaignPlay(const std::string& scene, const std::vector<const char*>& first) {
  gameleveltest::GameLevelWorld run(kLateCampaignContent, 1, 0.05);
  if (!run.loaded || !run.world.LoadSceneNow(scene)) return std::nullopt;
  Level::KestraLevel* level = Level::KestraLevel::ExistingInstance();
  if (!level) return std::nullopt;
  auto* manager = Vantor::Game::TaskManagement::TaskManager::Instance();
  const Level::Autoplay::AutoplayStrategy strategy;
  size_t ordered = 0;
  while (!level->Complete() && level->CurrentLevelTime() <= level->GameConfig()->OneStarTime()) {
    if (level->Started()) {
      // What breaks under clicks (a cracked rock) gets one press a frame, as the bot taps it.
      for (auto* health : run.world.FindObjectsOfType<Vantor::Game::LevelObject::Components::Health::HealthComponent>()) {
        if (health->Active() && health->ClickDamage() > 0.0f && health->CurrentHealth() > 0.0f && health->LevelObject()) {
          Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
              Vantor::Game::Level::LevelMouseEvent(Vantor::Game::Level::LevelMouseEventType::MouseDown, health->LevelObject()));
        }
      }
      while (ordered < first.size()) {
        engine::SceneObject* object = run.world.Find(first[ordered]);
        auto* target = object ? object->GetComponent<Vantor::Game::LevelObject::LevelObject>() : nullptr;
        if (!target || !target->CurrentState() || target->CurrentState()->Tasks().empty()) return std::nullopt;
        if (!manager->AddTask(target, target->CurrentState()->Tasks().front())) break;
        ++ordered;
      }
      while (std::optional<Level::Autoplay::AutoplayOrder> order = strategy.NextOrder()) {
        if (!manager->AddTask(order->target.Get(), order->task)) break;
      }
    }
    run.world.Step();
  }
  if (!level->Complete()) return std::nullopt;
  return LateCampaignRun{level->CurrentLevelTime(), level->GameConfig()->DeveloperTime()};
}

class LateCampaignLevelsTest : public ::testing::TestWithParam<BetterPlanCase> {};

TEST_P(LateCampaignLevelsTest, ABetterPlanBeatsTheDevelopersRecordTheBotMisses) {
  const BetterPlanCase& c = GetParam();
  const std::optional<LateCampaignRun> bot = LateCampaignPlay(c.scene, {});
  ASSERT_TRUE(bot.has_value());
  EXPECT_GT(bot->levelTime, bot->developerTime);
  const std::optional<LateCampaignRun> better = LateCampaignPlay(c.scene, c.firstObjects);
  ASSERT_TRUE(better.has_value());
  EXPECT_LT(better->levelTime, better->developerTime) << "the bot alone: " << bot->levelTime << " s";
  std::cout << c.scene << ": the bot alone " << bot->levelTime << " s, the better plan " << better->levelTime << " s\n";
}

// Level 23: the sandglass slows the clock and the merchant's chest holds nine food; the bot turns
// neither and waits for the field's food.
INSTANTIATE_TEST_SUITE_P(Shipped, LateCampaignLevelsTest,
                         ::testing::Values(BetterPlanCase{"Level 23", {"Sandglass", "Merchant's chest"}}),
                         [](const ::testing::TestParamInfo<BetterPlanCase>& info) {
                           std::string name;
                           for (const char* c = info.param.scene; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

}  // namespace
