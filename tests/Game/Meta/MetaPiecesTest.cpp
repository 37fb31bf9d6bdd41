// The smaller pieces of the meta game on a scene of their own: the affordable-items marker, the
// shop's tutorial arrow that locks the map, and filling an item's pictures from its sprite list.

#include <gtest/gtest.h>

#include <fstream>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Map/Map.h"
#include "Game/Meta/EquipItem.h"
#include "Game/Meta/MetaTutorialArrowOnMap.h"
#include "engine/render/Sprite.h"
#include "support/SceneLookups.h"
#include "support/TempFolder.h"

namespace {

// Gives one Sprite record whose id is "sprites/" plus the name, so "magic_helmet_big" becomes
// "sprites/magic_helmet_big". The records share one picture file, because the tests tell sprites
// apart by name. No comma follows the record; the caller adds it.
std::string MetaPiecesSprite(const std::string& name) {
  return R"({"id": "sprites/)" + name + R"(", "type": "Sprite", "name": ")" + name + R"(", "file": "sprites/Dot.svg"})";
}

// Both helmets point at the one list lists/All, so filling an item has to pick its pictures by
// name. The lucky helmet finds a big, a locked and a normal picture and three "helmet04" button
// looks there. The magic helmet finds just its big picture.
std::string MetaPiecesAssets() {
  std::string sprites;
  for (const char* name : {"lucky_helmet_big", "lucky_helmet_locked", "lucky_helmet_normal", "helmet04_btn_hover",
                           "helmet04_btn_normal", "helmet04_btn_pressed", "magic_helmet_big"}) {
    sprites += MetaPiecesSprite(name) + ", ";
  }
  return "[" + sprites + R"(
    {"id": "lists/All", "type": "ScriptableSpriteList", "spriteList": ["sprites/lucky_helmet_big", "sprites/lucky_helmet_locked",
      "sprites/lucky_helmet_normal", "sprites/helmet04_btn_hover", "sprites/helmet04_btn_normal", "sprites/helmet04_btn_pressed",
      "sprites/magic_helmet_big"]},
    {"id": "equipment/LuckyHelmet", "type": "EquipItem", "name": "LuckyHelmet", "Set": "Lucky", "Part": "Helmet", "Price": 40,
     "spriteList": "lists/All"},
    {"id": "equipment/MagicHelmet", "type": "EquipItem", "name": "MagicHelmet", "Set": "Magic", "Part": "Helmet", "Price": 90,
     "spriteList": "lists/All"},
    {"id": "resources/Money", "type": "Resource", "name": "Money", "persistent": true}])";
}

// "Arrow dialog" starts inactive, so a test that sees it shown knows that something switched it
// on. The arrow watches the lucky helmet at 40, while the notice watches both helmets, at 40 and
// 90.
const char* kMetaPiecesScene = R"([
  {"id": "lvl", "name": "Level button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "LevelButton", "activeAfterLevel": "Test", "levelScene": "Test"}]},
  {"id": "map", "name": "World map", "components": [{"type": "Map", "levelButtons": ["#lvl/LevelButton"],
    "selectedLevelImage": "#lvl/Image"}]},
  {"id": "notice", "name": "Notice", "components": [{"type": "MetaNotification", "moneyResource": "resources/Money",
    "equipItems": ["equipment/LuckyHelmet", "equipment/MagicHelmet"]}]},
  {"id": "dialog", "name": "Arrow dialog", "active": false},
  {"name": "Arrow", "components": [{"type": "MetaTutorialArrowOnMap", "firstItem": "equipment/LuckyHelmet", "dialog": "#dialog"}]}])";

class MetaPiecesTest : public ::testing::Test {
 protected:
  // Writes the content folder, opens a world on it and runs two frames. The two counters go into
  // the profile before run->Build(), so the scene's components find them when they start. A failed
  // ASSERT here leaves this helper but not the test that called it.
  void Build(float money, float tutorial) {
    run.reset();  // one world at a time: the next takes over the profiles folder
    leveltest::LevelContent content;
    content.assets = MetaPiecesAssets();
    content.objects = kMetaPiecesScene;
    const std::filesystem::path folder = files.Path() / "content";
    content.WriteTo(folder);
    std::filesystem::create_directories(folder / "sprites");
    std::ofstream(folder / "sprites" / "Dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#F2B544"/></svg>)";
    run = std::make_unique<gameleveltest::GameLevelWorld>(folder, 1, 0.05);
    run->Player()->SavePersistentResourceCount("Money", money);
    run->Player()->SavePersistentResourceCount("tutorial", tutorial);
    ASSERT_TRUE(run->Build()) << run->database.Errors().Text();
    run->Frames(2);
  }
  // Reads the object's own active flag, which says nothing about its parents. The name must be one
  // from the scene above, since the result is used without a check.
  bool Shown(const std::string& name) const { return testsupport::FindAny(run->world, name)->ActiveSelf(); }
  ::Map::Map& WorldMap() const { return *testsupport::ComponentOnAny<::Map::Map>(run->world, "World map"); }

  // Declared before the world, so it is destroyed after it: members go in reverse order, and the
  // world must let go of its files before the folder is removed.
  testsupport::TempFolder files;
  std::unique_ptr<gameleveltest::GameLevelWorld> run;
};

TEST_F(MetaPiecesTest, WithMoneyForTheFirstItemTheArrowAndItsDialogShowAndTheMapIsLocked) {
  // 45 pays for the lucky helmet at 40 but not for the magic one at 90, so one affordable item is
  // enough for the notice.
  Build(45, 1);
  EXPECT_TRUE(Shown("Arrow"));
  EXPECT_TRUE(Shown("Arrow dialog"));
  EXPECT_TRUE(WorldMap().Locked());
  EXPECT_TRUE(Shown("Notice"));
}

TEST_F(MetaPiecesTest, WithoutTheTutorialOrTheMoneyTheArrowStaysAway) {
  // One short of the cheapest price, 40, with the tutorial counter set: the money alone holds the
  // arrow back.
  Build(39, 1);
  EXPECT_FALSE(Shown("Arrow"));
  EXPECT_FALSE(WorldMap().Locked());
  EXPECT_FALSE(Shown("Notice"));  // nothing affordable
  // The reverse case in a fresh world: 100 covers both prices, but the tutorial counter is 0. The
  // notice shows all the same, so it does not depend on that counter.
  Build(100, 0);
  EXPECT_FALSE(Shown("Arrow"));
  EXPECT_TRUE(Shown("Notice"));
}

TEST_F(MetaPiecesTest, LoadSpitesFillsThePicturesByTheirNamesAndKeepsTheButtonLooksWhenOneIsMissing) {
  Build(0, 0);
  auto* lucky = run->database.Find<Meta::EquipItem>("equipment/LuckyHelmet");
  // Called by hand on the loaded record; the check for null comes first because the lines after it
  // use the pointers.
  lucky->LoadSpites();
  ASSERT_NE(lucky->SpriteForWindow, nullptr);
  EXPECT_EQ(lucky->SpriteForWindow->Name(), "lucky_helmet_big");
  EXPECT_EQ(lucky->LockedIconSprite->Name(), "lucky_helmet_locked");
  EXPECT_EQ(lucky->BoughtIconSprite->Name(), "lucky_helmet_normal");
  ASSERT_EQ(lucky->BigButtonSprites.size(), 3u);  // "helmet" + "0" + (3 + 1)
  EXPECT_EQ(lucky->BigButtonSprites[2]->Name(), "helmet04_btn_pressed");
  // The record sets no button looks of its own, so the empty list below also shows that the lucky
  // helmet's "helmet04" sprites, which lie in the same list, were not taken by mistake.
  auto* magic = run->database.Find<Meta::EquipItem>("equipment/MagicHelmet");
  magic->LoadSpites();
  EXPECT_EQ(magic->SpriteForWindow->Name(), "magic_helmet_big");
  EXPECT_TRUE(magic->BigButtonSprites.empty());  // its "helmet05" looks are missing
}

}  // namespace
