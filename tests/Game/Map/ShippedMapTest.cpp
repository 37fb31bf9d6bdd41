#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "Game/Level/Tooltip.h"
#include "Game/Map/LevelButton.h"
#include "Game/Map/Map.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Behaviour.h"
#include "engine/PointerEventData.h"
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

  static std::string Button(int level) { return "Level " + std::to_string(level) + " button"; }

  std::unique_ptr<maptest::MapWorld> game;
};

TEST_F(ShippedMapTest, AFreshPlayerSeesOnlyTheFirstLevelOpenAndSelected) {
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 1");
  EXPECT_TRUE(Open("Level 1 button"));
  for (int level = 2; level <= 10; ++level) EXPECT_FALSE(Open(Button(level))) << level;
  EXPECT_FALSE(Open("Bonus Level 1 button"));
  for (const char* gate : {"Gate of the hills", "Gate of the river"}) {
    EXPECT_TRUE(Object(std::string(gate) + " closed").ActiveSelf()) << gate;
    EXPECT_FALSE(Object(std::string(gate) + " open").ActiveSelf()) << gate;
  }
  EXPECT_FALSE(Open("Star gate"));
  EXPECT_EQ(Picture("Level 1 button"), Sprite("sprites/Map/LevelOpen"));
}

TEST_F(ShippedMapTest, ListsTheCampaignLevelsAndTheBonusLevelInCampaignOrder) {
  ASSERT_TRUE(game->Enter());
  std::vector<std::string> scenes;
  for (const Map::LevelButton* button : TheMap().LevelButtons()) scenes.push_back(button->LevelScene());
  const std::vector<std::string> campaign{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6",
                                          "Level 7", "Level 8", "Level 9", "Level 10", "Level 11", "Level 12", "Level 13", "Level 14", "Level 15",
                                          "Level 16", "Level 17", "Level 18", "Level 19", "Level 20", "Bonus Level 1"};
  EXPECT_EQ(scenes, campaign);
  // The campaign's levels left to right along the path; the trail to the later levels runs on past
  // the bonus island's spot, so the bonus button is only to the right of the tenth level's.
  const size_t levels = campaign.size() - 1;
  for (size_t i = 1; i < levels; ++i) {
    const std::string before = campaign[i - 1] + " button";
    const std::string after = campaign[i] + " button";
    EXPECT_LT(Object(before).GetTransform().Position().x, Object(after).GetTransform().Position().x) << after;
  }
  EXPECT_LT(Object(Button(10)).GetTransform().Position().x, Object("Bonus Level 1 button").GetTransform().Position().x);
}

TEST_F(ShippedMapTest, AfterTwoWinsTheirStarsShowAndTheThirdLevelIsSelected) {
  game->Complete("Level 1", 3);
  game->Complete("Level 2", 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 3");
  EXPECT_EQ(Picture("Level 1 button"), Sprite("sprites/Map/LevelStars3"));
  EXPECT_EQ(Picture("Level 2 button"), Sprite("sprites/Map/LevelStars2"));
  EXPECT_TRUE(Open("Level 3 button"));
  EXPECT_FALSE(Open("Level 4 button"));
  EXPECT_FLOAT_EQ(Object("Selection marker").GetTransform().Position().x, Object("Level 3 button").GetTransform().Position().x);
  EXPECT_TRUE(Object("Gate of the hills closed").ActiveSelf());  // Level 3 opens the gate
}

// Each gate opens with the level that leads into its area.
struct GateCase {
  int wonLevels;
  bool hillsOpen;
  bool riverOpen;
};

class ShippedMapGateTest : public ShippedMapTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ShippedMapGateTest, GatesOpenWithTheLevelBeforeThem) {
  const GateCase& c = GetParam();
  for (int level = 1; level <= c.wonLevels; ++level) game->Complete("Level " + std::to_string(level), 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(Object("Gate of the hills open").ActiveSelf(), c.hillsOpen);
  EXPECT_EQ(Object("Gate of the hills closed").ActiveSelf(), !c.hillsOpen);
  EXPECT_EQ(Object("Gate of the river open").ActiveSelf(), c.riverOpen);
  EXPECT_EQ(Object("Gate of the river closed").ActiveSelf(), !c.riverOpen);
  // The next level is open and selected; after the last, the last stays selected.
  EXPECT_EQ(TheMap().SelectedLevel(), "Level " + std::to_string(std::min(c.wonLevels + 1, 14)));
}

INSTANTIATE_TEST_SUITE_P(Campaign, ShippedMapGateTest,
                         ::testing::Values(GateCase{2, false, false}, GateCase{3, true, false},
                                           GateCase{5, true, false}, GateCase{6, true, true},
                                           GateCase{10, true, true}));

TEST_F(ShippedMapTest, TheStarGateOpensForAPlayerWhoWinsEveryLevelWithTwoStars) {
  for (int level = 1; level <= 8; ++level) game->Complete("Level " + std::to_string(level), 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Open("Star gate"));  // 16 of the 18 stars
  game->Complete("Level 9", 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_TRUE(Open("Star gate"));
}

TEST_F(ShippedMapTest, TheBonusLevelNeedsTheTenthLevelAndTheGoldenKey) {
  for (int level = 1; level <= 10; ++level) game->Complete("Level " + std::to_string(level), 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Open("Bonus Level 1 button"));  // no key yet
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 11");  // the next campaign level
  game->Player()->SavePersistentResourceCount("GoldenKey", 1.0f);
  ASSERT_TRUE(game->Enter());
  EXPECT_TRUE(Open("Bonus Level 1 button"));
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 11");  // a bonus level is never selected on entry
  game->Complete("Bonus Level 1", 4);
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(Picture("Bonus Level 1 button"), Sprite("sprites/Map/LevelStars4"));
}

TEST_F(ShippedMapTest, HoveringTheBonusLevelTellsWhatOpensItUntilItIsOpen) {
  for (int level = 1; level <= 10; ++level) game->Complete("Level " + std::to_string(level), 2);
  auto hover = [this] {
    // Every behaviour of the button in order, as the pointer reaches them.
    engine::PointerEventData pointer;
    for (engine::Behaviour* behaviour : Object("Bonus Level 1 button").GetComponents<engine::Behaviour>()) {
      behaviour->OnPointerEnter(pointer);
    }
    return Level::Tooltip::ExistingInstance()->ShownText();
  };
  auto text = [](const std::string& key) { return Vantor::Common::Localization::LocalizationManager::GetString(key); };
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(hover(), text("UI_bonus_level1_block"));
  game->Player()->SavePersistentResourceCount("GoldenKey", 1.0f);
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(hover(), text("bonus_level") + " 1");
}

TEST_F(ShippedMapTest, TheKeyAloneDoesNotOpenTheBonusLevel) {
  for (int level = 1; level <= 9; ++level) game->Complete("Level " + std::to_string(level), 3);
  game->Player()->SavePersistentResourceCount("GoldenKey", 1.0f);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Open("Bonus Level 1 button"));
}

}  // namespace

namespace {

// A level has three stars; the fourth and fifth (hard mode, the record) are drawn only once earned,
// so that a player never counts empty slots that no normal play can fill.
TEST(ShippedMapStarsTest, AButtonShowsThreeStarSlotsAndMoreOnlyWhenEarned) {
  const std::filesystem::path sprites = std::filesystem::path(KESTRA_SOURCE_DIR) / "content" / "sprites" / "Map";
  for (int stars = 0; stars <= 5; ++stars) {
    std::ifstream file(sprites / ("LevelStars" + std::to_string(stars) + ".svg"));
    std::stringstream text;
    text << file.rdbuf();
    const std::string svg = text.str();
    int slots = 0;
    int lit = 0;
    for (std::size_t at = svg.find("<polygon"); at != std::string::npos; at = svg.find("<polygon", at + 1)) {
      ++slots;
      const std::string gold = "fill=\"#F2B544\"";
      if (svg.compare(svg.find("fill=", at), gold.size(), gold) == 0) ++lit;
    }
    EXPECT_EQ(slots, std::max(3, stars)) << stars << " stars";
    EXPECT_EQ(lit, stars) << stars << " stars";
  }
}

}  // namespace
