/*
 * Enters the shipped world map with chosen progress and checks which levels and gates are open,
 * which level is selected and what the buttons show and say. Progress is set first, with Complete
 * for the stars of a level or a saved resource for a key, and the map takes it up on Enter, so
 * every change needs another Enter before it can be seen. Objects are found by their names in the
 * scene, so a renamed object breaks the lookups here. The last test works without a map and reads
 * the star pictures as text.
 */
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
#include "Game/Presentation/UIMove.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Behaviour.h"
#include "engine/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/map/MapWorld.h"

namespace {

// The shipped world map, entered by a fresh player and after the first levels are won.
class ShippedMapTest : public ::testing::Test {
 protected:
  ShippedMapTest() : game(std::make_unique<maptest::MapWorld>(maptest::MapWorld::ShippedContent{})) {}

  // This and Object dereference the lookup unchecked, so they need a map that was entered; that is
  // why the tests wrap Enter in ASSERT_TRUE, which stops a test when it fails.
  Map::Map& TheMap() const { return *game->ComponentOn<Map::Map>("World map"); }
  engine::SceneObject& Object(const std::string& name) const { return *game->Any(name); }
  // Open means that the button can be pressed. It serves the levels and the star gates, which are
  // buttons; the other gates are pairs of objects named "closed" and "open" and are read through
  // ActiveSelf.
  bool Open(const std::string& name) const { return Object(name).GetComponent<engine::ui::Button>()->Interactable(); }
  const engine::Sprite* Picture(const std::string& name) const {
    return Object(name).GetComponent<engine::ui::Image>()->GetSprite();
  }
  // Pictures are compared by pointer, so a button has to show the very sprite that the database
  // holds under this id.
  const engine::Sprite* Sprite(const std::string& id) const { return game->database.Find<engine::Sprite>(id); }

  static std::string Button(int level) { return "Level " + std::to_string(level) + " button"; }
  static std::string BonusButton(int bonus) { return "Bonus Level " + std::to_string(bonus) + " button"; }
  float X(const std::string& name) const { return Object(name).GetTransform().Position().x; }
  // Wins the levels from first to last, both included, each with the same stars. It does nothing
  // when last is below first.
  void Win(int first, int last, int stars) {
    for (int level = first; level <= last; ++level) game->Complete("Level " + std::to_string(level), stars);
  }

  std::unique_ptr<maptest::MapWorld> game;
};

TEST_F(ShippedMapTest, AFreshPlayerSeesOnlyTheFirstLevelOpenAndSelected) {
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 1");
  EXPECT_TRUE(Open("Level 1 button"));
  for (int level = 2; level <= 16; ++level) EXPECT_FALSE(Open(Button(level))) << level;
  for (int level = 19; level <= 24; ++level) EXPECT_FALSE(Open(Button(level))) << level;
  for (int bonus = 1; bonus <= 3; ++bonus) EXPECT_FALSE(Open(BonusButton(bonus))) << bonus;
  for (const char* gate : {"Gate of the hills", "Gate of the river", "Sun gate"}) {
    // A gate is drawn by two objects, and both are checked because a wrong pair would show it open
    // and closed at once or not at all.
    EXPECT_TRUE(Object(std::string(gate) + " closed").ActiveSelf()) << gate;
    EXPECT_FALSE(Object(std::string(gate) + " open").ActiveSelf()) << gate;
  }
  EXPECT_FALSE(Open("Star gate"));
  EXPECT_FALSE(Open("Star gate of the heights"));
  EXPECT_EQ(Picture("Level 1 button"), Sprite("sprites/Map/LevelOpen"));
}

// The quest buildings lie in a drawer at the left edge: it slides in as the map opens, and its tab
// shuts it (only the tab stays in sight) and opens it again.
TEST_F(ShippedMapTest, TheQuestDrawerSlidesInAndItsTabShutsAndOpensIt) {
  ASSERT_TRUE(game->Enter());
  auto* drawer = game->ComponentOn<Presentation::UIMove>("QuestDrawer");
  ASSERT_NE(drawer, nullptr);
  // Reads the position anew on each call, so x() follows the drawer as frames run: -760 is shut
  // and 0 is fully open.
  auto x = [&] { return engine::ui::RectTransform::Of(drawer->GetSceneObject()).AnchoredPosition().x; };
  EXPECT_FLOAT_EQ(x(), -760.0f);
  game->Frames(60);
  EXPECT_EQ(drawer->Dir(), Presentation::UIMove::Direction::Open);
  EXPECT_FLOAT_EQ(x(), 0.0f);
  engine::ui::Button* tab = Object("QuestDrawerTab").GetComponent<engine::ui::Button>();
  tab->Press();
  game->Frames(3);  // 0.15 s of the 0.35 s it takes
  EXPECT_EQ(drawer->Dir(), Presentation::UIMove::Direction::Revers);
  EXPECT_LT(x(), 0.0f);
  // Less than half of the way is done, so the drawer has to be strictly between its two ends, with
  // Revers as the direction while it moves back.
  EXPECT_GT(x(), -760.0f);
  // Ten more frames add 0.5 s to the 0.15 s already run, well past the 0.35 s of the move.
  game->Frames(10);
  EXPECT_EQ(drawer->Dir(), Presentation::UIMove::Direction::Close);
  EXPECT_FLOAT_EQ(x(), -760.0f);
  // Shut, the tab is still on the screen, at its left edge.
  const engine::Rect shown = engine::ui::RectTransform::Of(tab->GetSceneObject()).WorldRect();
  // With the drawer at -760 the tab still lies wholly between 0 and 100, so it can be pressed to
  // open the drawer again.
  EXPECT_GT(shown.x, 0.0f);
  EXPECT_LT(shown.x + shown.width, 100.0f);
  tab->Press();
  game->Frames(10);
  EXPECT_EQ(drawer->Dir(), Presentation::UIMove::Direction::Open);
  EXPECT_FLOAT_EQ(x(), 0.0f);
}

TEST_F(ShippedMapTest, ListsTheCampaignLevelsAndTheBonusLevelsInCampaignOrder) {
  ASSERT_TRUE(game->Enter());
  std::vector<std::string> scenes;
  for (const Map::LevelButton* button : TheMap().LevelButtons()) scenes.push_back(button->LevelScene());
  // A bonus level follows the level that opens it, or the last level before it on the path.
  const std::vector<std::string> campaign{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6",
                                          "Level 7", "Level 8", "Level 9", "Level 10", "Level 11", "Level 12", "Level 13", "Level 14", "Level 15",
                                          "Level 16", "Level 17", "Level 18", "Level 19", "Level 20", "Bonus Level 1", "Level 21",
                                          "Level 22", "Bonus Level 2", "Level 23", "Level 24", "Bonus Level 3"};
  EXPECT_EQ(scenes, campaign);
  // The regular levels left to right along the path, and each bonus level beyond the level that
  // opens it.
  std::vector<std::string> regular;
  for (const std::string& scene : campaign) {
    // rfind from position 0 matches only at the very start, so "Bonus Level 1" is left out
    // although it contains "Level ". The names kept are turned into button names for the lookup by
    // X.
    if (scene.rfind("Level ", 0) == 0) regular.push_back(scene + " button");
  }
  // Each button must lie strictly to the right of the one before; two at the same x would fail.
  for (size_t i = 1; i < regular.size(); ++i) EXPECT_LT(X(regular[i - 1]), X(regular[i])) << regular[i];
  EXPECT_LT(X(Button(10)), X(BonusButton(1)));
  EXPECT_LT(X(Button(22)), X(BonusButton(2)));
  EXPECT_LT(X(Button(24)), X(BonusButton(3)));
  EXPECT_LT(X(Button(22)), X("Star gate of the heights"));
  // Together with the line above this puts the star gate between Level 22 and the second bonus
  // level; the sun gate lies in the same way between Level 24 and the third.
  EXPECT_LT(X("Star gate of the heights"), X(BonusButton(2)));
  EXPECT_LT(X(Button(24)), X("Sun gate closed"));
  EXPECT_LT(X("Sun gate closed"), X(BonusButton(3)));
}

// After Level 16 the path runs east: the later levels open one after the other.
TEST_F(ShippedMapTest, TheLateLevelsOpenOneAfterTheOtherFromLevelSixteen) {
  // Stops one short of Level 16, so that the win of that level alone is what opens Level 17.
  Win(1, 15, 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Open(Button(17)));
  game->Complete("Level 16", 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_TRUE(Open(Button(17)));
  EXPECT_FALSE(Open(Button(18)));
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 17");
  // Each round wins one level and enters again: a win of Level 17 must open and select Level 18,
  // and so on up to Level 23, which opens Level 24. A single star is enough to go on.
  for (int level = 17; level <= 23; ++level) {
    game->Complete("Level " + std::to_string(level), 1);
    ASSERT_TRUE(game->Enter());
    const int next = level + 1;
    EXPECT_TRUE(Open(Button(next))) << next;
    EXPECT_EQ(TheMap().SelectedLevel(), "Level " + std::to_string(next));
  }
}

TEST_F(ShippedMapTest, AfterTwoWinsTheirStarsShowAndTheThirdLevelIsSelected) {
  game->Complete("Level 1", 3);
  game->Complete("Level 2", 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 3");
  // The picture follows the stars of the win, three for Level 1 and two for Level 2.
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
  // The flags say whether the gate of the hills and the gate of the river stand open after that
  // many wins, counted from Level 1.
  bool hillsOpen;
  bool riverOpen;
};

// Takes the map helpers from the plain fixture and adds the case, so each case starts with a new
// world and a fresh player.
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

// The cases lie on both sides of each change: 2 and 3 wins around the gate of the hills, which
// Level 3 opens, 5 and 6 around the gate of the river, which Level 6 opens. Ten wins show that
// both stay open later on.
INSTANTIATE_TEST_SUITE_P(Campaign, ShippedMapGateTest,
                         ::testing::Values(GateCase{2, false, false}, GateCase{3, true, false},
                                           GateCase{5, true, false}, GateCase{6, true, true},
                                           GateCase{10, true, true}));

TEST_F(ShippedMapTest, TheStarGateOpensForAPlayerWhoWinsEveryLevelWithTwoStars) {
  for (int level = 1; level <= 8; ++level) game->Complete("Level " + std::to_string(level), 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Open("Star gate"));  // 16 of the 18 stars
  // Nine levels with two stars make exactly 18, so reaching the limit is enough; it need not be
  // passed.
  game->Complete("Level 9", 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_TRUE(Open("Star gate"));
}

TEST_F(ShippedMapTest, TheBonusLevelNeedsTheTenthLevelAndTheGoldenKey) {
  for (int level = 1; level <= 10; ++level) game->Complete("Level " + std::to_string(level), 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Open("Bonus Level 1 button"));  // no key yet
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 11");  // the next campaign level
  // A key is a persistent resource with a count of 1. The tenth level was won before the first
  // entry, so the key is all that changes between the two.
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
  // Sends the pointer to every behaviour of the button, since more than one may set the tooltip;
  // the text returned is the one that stands after the last of them.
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
  // Once open, the button gives the localized words for a bonus level, a space and its number
  // instead of the hint about the lock.
  EXPECT_EQ(hover(), text("bonus_level") + " 1");
}

// The later bonus levels are opened like the first: the level before them and the key it hands over.
struct LateBonusCase {
  int bonus;
  // The campaign level that has to be won first. The tests win from Level 21 up to this one, so a
  // number below 21 would add no win.
  int level;
  const char* key;
};

class ShippedMapLateBonusTest : public ShippedMapTest, public ::testing::WithParamInterface<LateBonusCase> {};

TEST_P(ShippedMapLateBonusTest, NeedsItsLevelAndItsKey) {
  const LateBonusCase& c = GetParam();
  Win(1, 16, 2);
  // Levels 17 to 20 stay unwon, so the bonus level must open by its own level and key and not by
  // an unbroken row of wins.
  Win(21, c.level, 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Open(BonusButton(c.bonus)));  // no key yet
  game->Player()->SavePersistentResourceCount(c.key, 1.0f);
  ASSERT_TRUE(game->Enter());
  EXPECT_TRUE(Open(BonusButton(c.bonus)));
  // The open bonus level must not become the selected one, just as with the first.
  EXPECT_NE(TheMap().SelectedLevel(), "Bonus Level " + std::to_string(c.bonus));
  game->Complete("Bonus Level " + std::to_string(c.bonus), 3);
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(Picture(BonusButton(c.bonus)), Sprite("sprites/Map/LevelStars3"));
}

TEST_P(ShippedMapLateBonusTest, TheKeyAloneDoesNotOpenIt) {
  const LateBonusCase& c = GetParam();
  Win(1, 16, 3);
  // Leaves out just the level that counts: for Level 22 only 21 is won here, for Level 24 the
  // levels 21 to 23. The key and three stars everywhere must not make up for it.
  Win(21, c.level - 1, 3);
  game->Player()->SavePersistentResourceCount(c.key, 1.0f);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Open(BonusButton(c.bonus)));
}

TEST_P(ShippedMapLateBonusTest, HoveringTheLockedLevelTellsWhichKeyOpensIt) {
  const LateBonusCase& c = GetParam();
  // Nothing is won and no key is held, so the hint has to be there for a fresh player too. Its
  // text is looked up under a key built from the number, such as "UI_bonus_level2_block".
  ASSERT_TRUE(game->Enter());
  engine::PointerEventData pointer;
  for (engine::Behaviour* behaviour : Object(BonusButton(c.bonus)).GetComponents<engine::Behaviour>()) {
    behaviour->OnPointerEnter(pointer);
  }
  EXPECT_EQ(Level::Tooltip::ExistingInstance()->ShownText(),
            Vantor::Common::Localization::LocalizationManager::GetString("UI_bonus_level" + std::to_string(c.bonus) + "_block"));
}

INSTANTIATE_TEST_SUITE_P(Campaign, ShippedMapLateBonusTest,
                         ::testing::Values(LateBonusCase{2, 22, "SilverKey"}, LateBonusCase{3, 24, "BronzeKey"}));

TEST_F(ShippedMapTest, TheSunGateOpensWithTheLastLevel) {
  Win(1, 16, 2);
  // Every level from 21 up to the one before the last is won, so the gate is still closed only for
  // want of Level 24.
  Win(21, 23, 2);
  ASSERT_TRUE(game->Enter());
  EXPECT_TRUE(Object("Sun gate closed").ActiveSelf());
  EXPECT_FALSE(Object("Sun gate open").ActiveSelf());
  game->Complete("Level 24", 1);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Object("Sun gate closed").ActiveSelf());
  EXPECT_TRUE(Object("Sun gate open").ActiveSelf());
}

TEST_F(ShippedMapTest, TheStarGateOfTheHeightsOpensAtFortyStars) {
  Win(1, 16, 2);
  Win(21, 22, 3);
  // The stars of a bonus level count towards the gate as well; this one brings the sum to one
  // short of forty.
  game->Complete("Bonus Level 1", 1);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Open("Star gate of the heights"));  // 32 + 6 + 1 = 39 stars
  // One more star makes exactly 40, which is enough.
  game->Complete("Level 23", 1);
  ASSERT_TRUE(game->Enter());
  EXPECT_TRUE(Open("Star gate of the heights"));
}

TEST_F(ShippedMapTest, TheKeyAloneDoesNotOpenTheBonusLevel) {
  // Three stars on each of the nine levels still leave Level 10 unwon, and neither the stars nor
  // the key replace that win.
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
  // The pictures are read from the source tree and not through the content database, because the
  // test counts shapes in the SVG text.
  const std::filesystem::path sprites = std::filesystem::path(KESTRA_SOURCE_DIR) / "content" / "sprites" / "Map";
  for (int stars = 0; stars <= 5; ++stars) {
    // A missing file fails the test without a check of its own: the text stays empty, no slot is
    // counted, and at least three are expected.
    std::ifstream file(sprites / ("LevelStars" + std::to_string(stars) + ".svg"));
    std::stringstream text;
    text << file.rdbuf();
    const std::string svg = text.str();
    int slots = 0;
    int lit = 0;
    // Each polygon is one star slot. The search goes on from at + 1 so that it does not find the
    // same tag again.
    for (std::size_t at = svg.find("<polygon"); at != std::string::npos; at = svg.find("<polygon", at + 1)) {
      ++slots;
      const std::string gold = "fill=\"#F2B544\"";
      // Takes the first fill found after the start of the tag, so every polygon has to carry a
      // fill of its own; without one the colour of the next shape would be read. Only this exact
      // spelling of the gold counts as lit.
      if (svg.compare(svg.find("fill=", at), gold.size(), gold) == 0) ++lit;
    }
    // Up to three stars give three slots, so one star shows one lit and two empty; four stars give
    // four slots and five give five, all of them lit.
    EXPECT_EQ(slots, std::max(3, stars)) << stars << " stars";
    EXPECT_EQ(lit, stars) << stars << " stars";
  }
}

}  // namespace
