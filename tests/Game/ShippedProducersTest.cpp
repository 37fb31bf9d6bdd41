/*
 * Runs three shipped producer templates in a small level and checks what they yield over time. The
 * fixture adds a level configuration and a scene to the shipped content, and the test then enters
 * that scene. RunLevel moves the level clock on, while Count and Baskets read the outcome.
 * Entering must succeed first, because RunLevel and Count use the current level without a null
 * check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Level/KestraLevel.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Log.h"
#include "support/map/MapWorld.h"

namespace {

using Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent;

// The shipped producers standing in a level of their own: a grain field, a quarry and an olive tree.
class ShippedProducersTest : public ::testing::Test {
 protected:
  ShippedProducersTest() {
    maptest::MapWorld::ShippedContent extra;
    // Both resources start at 0 and their limit of 100 is far above the expected yields, so the
    // counts are exactly what was produced.
    extra.assets = R"([{"id": "levels/ProducerTest", "type": "KestraLevelConfig", "levelNum": "1",
      "developerTime": 0, "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
      "levelEndTrigger": "triggers/ProducedGathered",
      "onLevelResources": [{"resource": "resources/Food", "count": 0, "resourceLimit": 100},
                           {"resource": "resources/Stone", "count": 0, "resourceLimit": 100}]}])";
    extra.scenes["Producers"] = R"([
      {"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": "levels/ProducerTest"}]},
      {"name": "Field", "template": "producers/GrainField", "position": [0, 0]},
      {"name": "Quarry", "template": "producers/Quarry", "position": [4, 0]},
      {"name": "Tree", "template": "producers/OliveTree", "position": [8, 0]}])";
    game = std::make_unique<maptest::MapWorld>(extra);
  }
  float Count(const std::string& resource) const {
    return Level::KestraLevel::ExistingInstance()->GetResourceCount(
        game->database.Find<Vantor::Game::Resources::Resource>("resources/" + resource));
  }
  // Runs until the level clock has run that long (the level starts a second after the scene).
  void RunLevel(float seconds) {
    // The time is a reading of the level clock, not a further span: RunLevel(30) after
    // RunLevel(12.5) runs about 17.5 seconds more. The guard ends the loop if the clock stands
    // still.
    auto* level = Level::KestraLevel::ExistingInstance();
    for (int guard = 0; guard < 100000 && level->CurrentLevelTime() < seconds; ++guard) game->Frames(1);
  }
  // Finds the baskets by object name and leaves out those already marked for destruction. The
  // world owns the objects, so the pointers hold only while these stay in it.
  std::vector<engine::SceneObject*> Baskets() const {
    std::vector<engine::SceneObject*> found;
    for (const auto& object : game->world.Objects()) {
      if (object->GetComponent<Vantor::Game::LevelObject::LevelObject>() && object->Name() == "Basket of olives" &&
          !object->DestroyRequested()) {
        found.push_back(object.get());
      }
    }
    return found;
  }

  std::unique_ptr<maptest::MapWorld> game;
};

TEST_F(ShippedProducersTest, FieldsAndQuarriesYieldAndTheTreeDropsBasketsToGather) {
  ASSERT_TRUE(game->Enter("Producers")) << engine::Log::LastError();
  // Just past the quarry's 12 seconds, and before the field's second harvest at 20.
  RunLevel(12.5f);
  EXPECT_EQ(Count("Food"), 4.0f);   // one harvest of the field (10 s)
  EXPECT_EQ(Count("Stone"), 3.0f);  // one load of the quarry (12 s)
  std::vector<engine::SceneObject*> baskets = Baskets();
  ASSERT_EQ(baskets.size(), 2u);  // the tree's crop (8 s), one at each drop spot
  // The tree stands at x = 8, so the drop spots lie 0.9 to either side of it.
  EXPECT_FLOAT_EQ(baskets[0]->GetTransform().Position().x, 7.1f);
  EXPECT_FLOAT_EQ(baskets[1]->GetTransform().Position().x, 8.9f);
  for (engine::SceneObject* basket : baskets) {
    EXPECT_EQ(basket->GetComponent<Vantor::Game::LevelObject::LevelObject>()->CurrentStateName(), "Ripe");
  }
  auto* tree = game->ComponentOn<ObjectProducerComponent>("Tree");
  // Crops every 8 seconds would have added baskets at about 16 and 24 if the tree didn't wait.
  RunLevel(30.0f);
  EXPECT_EQ(Baskets().size(), 2u);  // waiting to be gathered
  EXPECT_FALSE(tree->IsProducing());
  // Destroying the baskets takes the place of gathering them; one frame later the tree is at work
  // again.
  for (engine::SceneObject* basket : baskets) game->world.Destroy(basket);
  game->Frames(1);
  EXPECT_TRUE(tree->IsProducing());
}

}  // namespace
