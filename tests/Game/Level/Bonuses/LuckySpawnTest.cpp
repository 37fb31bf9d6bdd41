// Lucky spawn on an object producer: with the ability, a crop that starts may be ripe at once, by
// the roll of the seeded random numbers.

#include "Game/Level/Bonuses/LuckySpawn.h"

#include <gtest/gtest.h>

#include "Game/Level/GameLevelWorld.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerEvent.h"
#include "engine/Random.h"
#include "support/SceneLookups.h"
#include "support/level/LevelTestWorld.h"
#include "support/tasks/TaskContent.h"

namespace {

using Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEvent;
using Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType;

const char* kLuckySpawnTemplates = R"([
  {"id": "test/Fruit", "object": {"name": "Fruit", "components": [
    {"type": "LevelObject", "tagCollection": ["fruit"], "currentStateName": "Fallen", "states": [{"name": "Fallen"}]}]}}
])";

const char* kLuckySpawnLevel = R"([{"id": "levels/T", "type": "TestLevelConfig"}])";

// A tree that drops a fruit every ten seconds.
std::string LuckySpawnScene(int chance) {
  return R"([
    {"id": "level", "name": "Level", "components": [{"type": "Level", "levelConfig": "levels/T"}]},
    {"id": "tree", "name": "Tree", "position": [5, 0], "components": [
      {"type": "LevelObject", "tagCollection": ["tree"], "currentStateName": "Grow", "states": [{"name": "Grow"}]},
      {"type": "ObjectProducerComponent", "componentStates": [{"levelObjectStatesList": ["Grow"],
        "stateType": "ContinuousProducingWithoutWaitGathering", "time": 10,
        "objects": [{"producedObject": "test/Fruit", "levelObjectStateName": "Fallen"}]}]},
      {"type": "LuckySpawn", "chance": )" + std::to_string(chance) + R"(, "objectProducer": "#tree/ObjectProducerComponent"}]}])";
}

// Seconds of level time until the tree's first crop, with the random numbers seeded so.
float LuckySpawnFirstCrop(int chance, float owned, std::uint32_t seed = 7) {
  gameleveltest::GameLevelWorld run(taskstest::TaskContent(LuckySpawnScene(chance), kLuckySpawnLevel, kLuckySpawnTemplates), 1, 0.05);
  run.Player()->SavePersistentResourceCount("LuckySpawn", owned);
  EXPECT_TRUE(run.Build()) << run.database.Errors().Text();
  engine::Random::SetSeed(seed);
  leveltest::EventLog<ObjectProducerEvent> events;
  auto* level = Vantor::Game::Level::Level::ExistingInstance();
  level->SetStarted(true);
  for (int frame = 0; frame < 400; ++frame) {
    if (std::count(events.subtypes.begin(), events.subtypes.end(), ObjectProducerEventType::Produced) > 0) {
      return static_cast<float>(frame) * 0.05f;
    }
    run.world.Step();
  }
  return -1.0f;
}

TEST(LuckySpawnTest, ASuccessfulRollRipensTheCropAtOnce) {
  EXPECT_LT(LuckySpawnFirstCrop(100, 1), 0.5f);
  EXPECT_NEAR(LuckySpawnFirstCrop(0, 1), 10.0f, 0.3f);
  // Without the ability the roll never happens.
  EXPECT_NEAR(LuckySpawnFirstCrop(100, 0), 10.0f, 0.3f);
}

TEST(LuckySpawnTest, AHalfChanceRipensAboutHalfTheCropsAtOnce) {
  int quick = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) quick += LuckySpawnFirstCrop(50, 1, seed) < 0.5f ? 1 : 0;
  EXPECT_GE(quick, 4);
  EXPECT_LE(quick, 16);
}

}  // namespace
