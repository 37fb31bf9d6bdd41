#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Map/LevelButton.h"
#include "Game/Map/Map.h"
#include "engine/ui/Image.h"
#include "support/map/MapWorld.h"

namespace {

// The shipped world map, entered by a fresh player and after the first levels are won.
class ShippedMapTest : public ::testing::Test {
 protected:
  ShippedMapTest() : game(std::make_unique<maptest::MapWorld>(maptest::MapWorld::ShippedContent{})) {}

  Map::Map& TheMap() const { return *game->ComponentOn<Map::Map>("World map"); }
  engine::SceneObject& Object(const std::string& name) const { return *game->Any(name); }
  bool Open(const std::string& name) const { return Object(name).GetComponent<engine::ui::Button>()->Interactable(); }
  const engine::Sprite* Picture(const std::string& name) const {
    return Object(name).GetComponent<engine::ui::Image>()->GetSprite();
  }
  const engine::Sprite* Sprite(const std::string& id) const { return game->database.Find<engine::Sprite>(id); }

  std::unique_ptr<maptest::MapWorld> game;
};

TEST_F(ShippedMapTest, AFreshPlayerSeesOnlyTheFirstLevelOpenAndSelected) {
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 1");
  EXPECT_TRUE(Open("Level 1 button"));
  EXPECT_FALSE(Open("Level 2 button"));
  EXPECT_FALSE(Open("Level 3 button"));
  EXPECT_TRUE(Object("Gate closed").ActiveSelf());
  EXPECT_FALSE(Object("Gate open").ActiveSelf());
  EXPECT_FALSE(Open("Star gate"));
  EXPECT_EQ(Picture("Level 1 button"), Sprite("sprites/Map/LevelOpen"));
}

TEST_F(ShippedMapTest, AfterTwoWinsTheirStarsShowAndTheThirdLevelIsSelected) {
  game->Complete("Level 1", 3);
  game->Complete("Level 2", 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 3");
  EXPECT_EQ(Picture("Level 1 button"), Sprite("sprites/Map/LevelStars3"));
  EXPECT_EQ(Picture("Level 2 button"), Sprite("sprites/Map/LevelStars2"));
  EXPECT_TRUE(Open("Level 3 button"));
  EXPECT_FLOAT_EQ(Object("Selection marker").GetTransform().Position().x, Object("Level 3 button").GetTransform().Position().x);
  EXPECT_TRUE(Object("Gate closed").ActiveSelf());  // Level 3 opens the gate
}

TEST_F(ShippedMapTest, WinningTheThirdLevelOpensTheGate) {
  for (const char* level : {"Level 1", "Level 2", "Level 3"}) game->Complete(level, 3);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Object("Gate closed").ActiveSelf());
  EXPECT_TRUE(Object("Gate open").ActiveSelf());
  EXPECT_TRUE(Open("Star gate"));  // nine stars
}

}  // namespace
