// Lucky spawn's swap on an object producer: with the ability, the pack a producer leaves at its out
// position becomes the improved pack of its pair.

#include "Game/Level/Bonuses/BonusSpawn.h"

#include <gtest/gtest.h>

#include "Game/Level/GameLevelWorld.h"
#include "Vantor/Game/Level/Level.h"
#include "engine/World.h"
#include "support/tasks/TaskContent.h"

namespace {

const char* kBonusSpawnTemplates = R"([
  {"id": "test/Pack", "object": {"name": "Pack", "tag": "ResourcePack", "components": [
    {"type": "LevelObject", "tagCollection": ["pack"], "currentStateName": "Lying", "states": [{"name": "Lying"}]}]}},
  {"id": "test/BigPack", "object": {"name": "BigPack", "tag": "ResourcePack", "components": [
    {"type": "LevelObject", "tagCollection": ["pack", "big"], "currentStateName": "Lying", "states": [{"name": "Lying"}]}]}}
])";

const char* kBonusSpawnLevel = R"([{"id": "levels/T", "type": "TestLevelConfig"}])";

// A tree at x = 20 dropping a pack every two seconds at the camp's point on the road, and the base.
const char* kBonusSpawnScene = R"([
  {"id": "level", "name": "Level", "components": [{"type": "Level", "levelConfig": "levels/T"}]},
  {"id": "graph", "name": "NavGraph", "components": [{"type": "NavGraph", "vertices": [[0, 0], [30, 0]], "edges": [{"vertex1": 0, "vertex2": 1}]}]},
  {"id": "base", "name": "Base", "tag": "Main Base", "position": [0, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}]},
  {"id": "camp", "name": "Camp", "tag": "Camp", "position": [25, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}]},
  {"id": "tree", "name": "Tree", "position": [20, 0], "components": [
    {"type": "LevelObject", "tagCollection": ["tree"], "currentStateName": "Grow", "states": [{"name": "Grow"}]},
    {"type": "ObjectProducerComponent", "componentStates": [{"levelObjectStatesList": ["Grow"],
      "stateType": "OneTimeProducing", "time": 2, "nearestPointTag": "Camp", "basePointTag": "Main Base",
      "objects": [{"producedObject": "test/Pack", "levelObjectStateName": "Lying"}]}]},
    {"type": "BonusSpawn", "objectProducer": "#tree/ObjectProducerComponent",
     "pairs": [{"normal": "test/Pack", "improved": "test/BigPack"}]}]}])";

// The names of the packs lying on the level two and a half seconds after it starts.
std::vector<std::string> BonusSpawnPacks(float owned) {
  leveltest::LevelContent content = taskstest::TaskContent(kBonusSpawnScene, kBonusSpawnLevel, kBonusSpawnTemplates);
  content.tags = R"(["Main Base", "Camp", "ResourcePack"])";
  gameleveltest::GameLevelWorld run(content, 1, 0.05);
  run.Player()->SavePersistentResourceCount("LuckySpawn", owned);
  EXPECT_TRUE(run.Build()) << run.database.Errors().Text();
  Vantor::Game::Level::Level::ExistingInstance()->SetStarted(true);
  run.Frames(50);
  std::vector<std::string> names;
  for (engine::SceneObject* pack : run.world.FindObjectsWithTag("ResourcePack")) names.push_back(pack->Name());
  return names;
}

TEST(BonusSpawnTest, WithTheAbilityThePackAtTheOutPositionIsSwappedForTheImprovedOne) {
  EXPECT_EQ(BonusSpawnPacks(0), (std::vector<std::string>{"Pack"}));
  EXPECT_EQ(BonusSpawnPacks(1), (std::vector<std::string>{"BigPack"}));
}

}  // namespace
