/*
 * Runs the map scene against a player's stored results and checks what opens, which level is
 * selected, which pictures and tooltips appear and how the map scrolls. The usual course is to
 * make a world, store results, and call Enter, on which the map's elements evaluate themselves.
 * Results stored later are picked up through a LevelUnlockEvent, by UnlockNextLevel or on the next
 * Enter. Time moves only through Frames, at 0.05 seconds a frame, which the click and scroll tests
 * rely on.
 */
#include "Game/Map/Map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Map/BonusLevelButton.h"
#include "Game/Map/BonusMapButton.h"
#include "Game/Map/LevelButton.h"
#include "Game/Map/LevelCheck.h"
#include "Game/Map/MapFocus.h"
#include "Game/Map/MapScrollerButton.h"
#include "Game/Map/MapTutorial.h"
#include "Game/Map/StarsCheck.h"
#include "Game/Level/Tooltip.h"
#include "Vantor/Common/Events/EventManager.h"
#include "engine/Log.h"
#include "engine/PointerEventData.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "support/map/MapWorld.h"

namespace {

// The five pictures that level buttons and bonus level buttons have in common. The sixth, for five
// stars, is added in Button because a bonus level button does not use one.
const char* kStars = R"("stars0Sprite": "sprites/Stars0", "stars1Sprite": "sprites/Stars1", "stars2Sprite": "sprites/Stars2",
   "stars3Sprite": "sprites/Stars3", "stars4Sprite": "sprites/Stars4")";

// A level button at x on the map, opened by `after`, locked-looking until its level is complete.
std::string Button(const std::string& name, const std::string& scene, const std::string& after, int x,
                   const std::string& extra = "") {
  // The id equals the name, so the scene can refer to a button as "#L1/LevelButton". When the
  // level to complete first is the button's own scene, the button is open from the start. The
  // bonus number 2 is the one that shows up in the tooltip of a blocked bonus level.
  return R"({"id": ")" + name + R"(", "name": ")" + name + R"(", "position": [)" + std::to_string(x) +
         R"(, 0], "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image", "sprite": "sprites/Locked"},
     {"type": "Button"}, {"type": "LevelButton", "activeAfterLevel": ")" + after + R"(", "levelScene": ")" + scene +
         R"(", )" + kStars + R"(, "stars5Sprite": "sprites/Stars5", "bonusLevelNum": 2)" + extra + "}]}";
}

// Three levels in a chain, a bonus level open from the start, a gate and a wall opened (and closed)
// by Level 3, a star gate, the tooltip and the selection marker.
std::string MapScene(const std::string& buttons = "[\"#L1/LevelButton\", \"#B1/LevelButton\", \"#L2/LevelButton\", \"#L3/LevelButton\"]") {
  // The list of buttons is pasted in as raw JSON, so "[]" gives a map that knows no levels
  // although the button objects are still in the scene. Its order matters: UnlockNextLevel goes
  // through it, and the selection falls on the last open regular level.
  return R"(
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "Tooltip", "components": [{"type": "RectTransform", "sizeDelta": [200, 60]}, {"type": "Image"}, {"type": "Tooltip"}],
     "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"id": "marker", "name": "Marker", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    )" + Button("L1", "Level 1", "Level 1", 100) + ", " + Button("B1", "Bonus 1", "Bonus 1", 150) + ", " +
         Button("L2", "Level 2", "Level 1", 200) + ", " + Button("L3", "Level 3", "Level 2", 300) + R"(,
    {"name": "Gate", "components": [{"type": "RectTransform"}, {"type": "Button"},
       {"type": "LevelCheck", "activeAfterLevel": "Level 3", "hide": true}]},
    {"name": "Wall", "components": [{"type": "RectTransform"}, {"type": "Button"},
       {"type": "LevelCheck", "activeAfterLevel": "Level 3", "invert": true, "hide": true}]},
    {"name": "Sign", "components": [{"type": "RectTransform"}, {"type": "Button"},
       {"type": "LevelCheck", "activeAfterLevel": "Level 2", "invert": true}]},
    {"name": "StarGate", "components": [{"type": "RectTransform"}, {"type": "Button"}, {"type": "StarsCheck", "starsToActivate": 8}]},
    {"name": "BonusArea", "components": [{"type": "RectTransform"}, {"type": "Button", "interactable": false}, {"type": "BonusMapButton"}]}
  ]},
  {"name": "Map", "components": [{"type": "Map", "levelButtons": )" +
         buttons + R"(, "selectedLevelImage": "#marker/Image"}]})";
}

class MapTest : public ::testing::Test {
 protected:
  // A new map world; the old one goes first (one world runs at a time).
  void Remake(const std::string& scene, const std::string& assets = "[]") {
    game.reset();
    game = std::make_unique<maptest::MapWorld>(scene, assets);
  }
  // For tests of a fresh player. Those that need results call Remake and Enter themselves, because
  // the results have to be stored between the two.
  void Make(const std::string& scene = MapScene()) {
    Remake(scene);
    ASSERT_TRUE(game->Enter()) << engine::Log::LastError();
  }
  Map::Map& TheMap() const { return *game->ComponentOn<Map::Map>("Map"); }
  // The named object must carry a LevelButton, as the pointer is dereferenced unchecked; the bonus
  // level button of the smaller scenes is a different component.
  Map::LevelButton& ButtonOf(const std::string& name) const {
    return *game->Any(name)->GetComponent<Map::LevelButton>();
  }
  bool Open(const std::string& name) const {
    auto* button = game->Any(name)->GetComponent<engine::ui::Button>();
    return button->Interactable();
  }
  // Used on elements that hide themselves as well, so Any has to find inactive objects too.
  bool Shown(const std::string& name) const { return game->Any(name)->ActiveSelf(); }
  const engine::Sprite* Picture(const std::string& name) const {
    return game->Any(name)->GetComponent<engine::ui::Image>()->GetSprite();
  }
  const engine::Sprite* Sprite(const std::string& name) const {
    return game->database.Find<engine::Sprite>("sprites/" + name);
  }
  void Click(const std::string& name) const { game->Any(name)->GetComponent<engine::ui::Button>()->Press(); }
  // Usable while a scene with a tooltip is running, such as the one from MapScene; the instance is
  // dereferenced without a check.
  Level::Tooltip& Tip() const { return *Level::Tooltip::ExistingInstance(); }

  std::unique_ptr<maptest::MapWorld> game;
};

TEST_F(MapTest, AFreshPlayerHasOnlySelfNamedLevelsOpenAndTheLastRegularOneSelected) {
  Make();
  EXPECT_TRUE(Open("L1"));  // the first level names itself
  EXPECT_TRUE(Open("B1"));
  EXPECT_FALSE(Open("L2"));
  EXPECT_FALSE(Open("L3"));
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 1");  // the open bonus level is not selected
  EXPECT_FLOAT_EQ(game->Any("Marker")->GetTransform().Position().x, game->Any("L1")->GetTransform().Position().x);
  EXPECT_EQ(Picture("L1"), Sprite("Locked"));  // incomplete levels keep their picture
  // Opening the map recorded an empty result for every listed level and every predecessor.
  EXPECT_FALSE(game->Player()->GetLevelResult("Level 3").Complete());
}

// Level 2 opens after Level 1 and Level 3 after Level 2, so two results open the whole chain.
// Level 3 is open and selected but has no result of its own, which is why its picture is still the
// locked one.
TEST_F(MapTest, CompletingLevelsOpensTheChainAndSelectsTheLastOpenLevel) {
  Remake(MapScene());
  game->Complete("Level 1", 2);
  game->Complete("Level 2", 1);
  ASSERT_TRUE(game->Enter());
  EXPECT_TRUE(Open("L2"));
  EXPECT_TRUE(Open("L3"));
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 3");
  EXPECT_EQ(Picture("L1"), Sprite("Stars2"));
  EXPECT_EQ(Picture("L2"), Sprite("Stars1"));
  EXPECT_EQ(Picture("L3"), Sprite("Locked"));
}

TEST_F(MapTest, GatesOpenAndInvertedElementsCloseWhenTheirLevelCompletes) {
  Remake(MapScene());
  game->Complete("Level 1", 3);
  game->Complete("Level 2", 3);
  // The bonus level stands second in the map's list. Without this result it would be the first
  // incomplete level, and the unlock below would complete it instead of Level 3.
  game->Complete("Bonus 1", 3);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Shown("Gate"));  // hidden while closed
  EXPECT_TRUE(Shown("Wall"));   // inverted: open while Level 3 is not complete
  EXPECT_TRUE(Open("Wall"));
  EXPECT_FALSE(Open("Sign"));   // inverted without hiding: closed, still shown
  EXPECT_TRUE(Shown("Sign"));
  // The diagnostics' unlock completes the first incomplete listed level (Level 3) and re-evaluates without reloading.
  TheMap().UnlockNextLevel();
  EXPECT_TRUE(game->Player()->GetLevelResult("Level 3").Complete());
  EXPECT_TRUE(Shown("Gate"));
  EXPECT_TRUE(Open("Gate"));
  EXPECT_FALSE(Shown("Wall"));
  EXPECT_FALSE(Open("Wall"));
  // The unlock also stores stars: the picture is that of a result with three.
  EXPECT_EQ(Picture("L3"), Sprite("Stars3"));
}

TEST_F(MapTest, StarPicturesFollowTheResult) {
  struct Case {
    int stars;
    const char* levelButtonPicture;
    const char* bonusButtonPicture;
  };
  // The two kinds of button differ at five stars alone, where the level button has its own picture
  // and the bonus button repeats the one for four.
  const Case cases[] = {{0, "Stars0", "Stars0"}, {1, "Stars1", "Stars1"}, {3, "Stars3", "Stars3"},
                        {4, "Stars4", "Stars4"}, {5, "Stars5", "Stars4"}};
  for (const Case& c : cases) {
    Remake(MapScene());
    game->Complete("Level 1", c.stars);
    ASSERT_TRUE(game->Enter());
    EXPECT_EQ(Picture("L1"), Sprite(c.levelButtonPicture)) << c.stars;
    EXPECT_EQ(ButtonOf("L1").StarsSprite(c.stars), Sprite(c.levelButtonPicture)) << c.stars;
  }
  // A bonus level button has five pictures: 4 and more share the last.
  Remake(R"({"name": "Bonus", "components": [{"type": "RectTransform"},
      {"type": "Image", "sprite": "sprites/Locked"}, {"type": "Button"},
      {"type": "BonusLevelButton", "levelScene": "Bonus 1", )" + std::string(kStars) + "}]}");
  // One world serves all cases here; each pass stores a higher result and enters the map again,
  // which has to refresh the picture.
  for (const Case& c : cases) {
    game->Complete("Bonus 1", c.stars);
    ASSERT_TRUE(game->Enter());
    EXPECT_EQ(Picture("Bonus"), Sprite(c.bonusButtonPicture)) << c.stars;
  }
}

TEST_F(MapTest, AStarGateOpensWhenTheStarsOfAllResultsReachItsCount) {
  Remake(MapScene());
  game->Complete("Level 1", 3);
  game->Complete("Level 2", 4);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Open("StarGate"));  // 7 of 8
  game->Complete("Some other level", 1);  // results of any level count
  // After this event the gate has counted again: 3 + 4 + 1 makes the 8 it asks for.
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(Map::LevelUnlockEvent(Map::LevelUnlockEventType::Unlocked));
  EXPECT_TRUE(Open("StarGate"));
}

TEST_F(MapTest, ABonusButtonNeedsItsResource) {
  // The object has two conditions, a preceding level and a resource. The level is complete in
  // every case, so the resource alone decides.
  const std::string bonus = R"({"name": "Bonus", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
      {"type": "LevelCheck", "activeAfterLevel": "Level 1"},
      {"type": "BonusLevelButton", "levelScene": "Bonus 1", "metaResource": "resources/Key"}]})";
  const std::string key = R"([{"id": "resources/Key", "type": "Resource", "name": "BonusKey"}])";
  struct Case {
    float keys;
    bool open;
  };
  // A whole key is needed: 0.9 is not rounded up, and 2 is as good as 1. The count is stored under
  // the resource's name, BonusKey, not under its asset id.
  for (const Case& c : {Case{0.0f, false}, Case{0.9f, false}, Case{1.0f, true}, Case{2.0f, true}}) {
    Remake(bonus, key);
    game->Complete("Level 1", 3);  // its preceding level is complete either way
    game->Player()->SavePersistentResourceCount("BonusKey", c.keys);
    ASSERT_TRUE(game->Enter());
    EXPECT_EQ(Open("Bonus"), c.open) << c.keys;
  }
}

TEST_F(MapTest, ASecondClickWithinAFifthOfASecondPlaysTheSelectedLevel) {
  Remake(MapScene());
  game->Complete("Level 1", 3);
  ASSERT_TRUE(game->Enter());
  game->Frames(10);
  // With Level 1 complete the map starts on Level 2, so this click changes the selection and
  // cannot count as a second one.
  Click("L1");  // a different level: selects only
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 1");
  game->Frames(5);  // 0.25 s
  Click("L1");
  game->Frames(1);
  EXPECT_EQ(game->ActiveScene(), "Map");  // too slow: selected again
  // The click on the locked button neither moves the selection nor breaks the pair of clicks on L1
  // around it.
  Click("L3");  // locked: ignored
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 1");
  game->Frames(3);  // 0.15 s after the last click on it
  // The previous click on L1 came too late to play but began a new pair. Four frames, 0.2 seconds,
  // lie between it and this one.
  Click("L1");
  game->Frames(1);
  EXPECT_EQ(game->ActiveScene(), "Level 1");
}

TEST_F(MapTest, ThePlayButtonPlaysTheSelection) {
  Remake(MapScene());
  game->Complete("Level 1", 3);
  ASSERT_TRUE(game->Enter());
  EXPECT_EQ(TheMap().SelectedLevel(), "Level 2");
  TheMap().PlayLevel();
  // The scene change is visible after the next frame, not directly after the call.
  game->Frames(1);
  EXPECT_EQ(game->ActiveScene(), "Level 2");
}

TEST_F(MapTest, AMapWithoutLevelButtonsLogsAnErrorAndSelectsNothing) {
  Remake(MapScene("[]"));
  const int errors = engine::Log::ErrorCount();
  ASSERT_TRUE(game->Enter());
  EXPECT_GT(engine::Log::ErrorCount(), errors);
  EXPECT_NE(engine::Log::LastError().find("level buttons"), std::string::npos);
  EXPECT_EQ(TheMap().SelectedLevel(), "");
  // With an empty selection, playing must leave the player on the map.
  TheMap().PlayLevel();
  game->Frames(1);
  EXPECT_EQ(game->ActiveScene(), "Map");
}

TEST_F(MapTest, EnteringTheMapSavesThePlayer) {
  Remake(MapScene());
  game->Complete("Level 1", 2);
  ASSERT_TRUE(game->Enter());
  // A fresh store reads what the map saved.
  auto* store = Vantor::Common::Profiles::ProfileManager::ExistingInstance();
  // Kept as a separate string, because the active profile that supplies it is switched on the next
  // line.
  const std::string player = game->Player()->PlayerName();
  store->SetActiveProfile<Profile::KestraPlayerProfile>(player);
  EXPECT_TRUE(game->Player()->GetLevelResult("Level 1").Complete());
  EXPECT_EQ(game->Player()->GetLevelResult("Level 1").StarsCount(), 2);
}

TEST_F(MapTest, HoveringButtonsShowsTheirTooltips) {
  Make();
  engine::PointerEventData pointer;
  // Level 2 is locked for a fresh player and still shows its plain name. A bonus level behaves
  // differently: once its button is not interactable, the tooltip changes to the blocked text.
  ButtonOf("L2").OnPointerEnter(pointer);
  EXPECT_EQ(Tip().ShownText(), "level 2");
  ButtonOf("L2").OnPointerExit(pointer);
  EXPECT_FALSE(Tip().IsShown());
  ButtonOf("B1").OnPointerEnter(pointer);
  EXPECT_EQ(Tip().ShownText(), "bonus_level 1");
  ButtonOf("B1").GetSceneObject().GetComponent<engine::ui::Button>()->SetInteractable(false);
  ButtonOf("B1").OnPointerEnter(pointer);
  EXPECT_EQ(Tip().ShownText(), "UI_bonus_level2_block");
  game->Any("BonusArea")->GetComponent<Map::BonusMapButton>()->OnPointerEnter(pointer);
  EXPECT_EQ(Tip().ShownText(), "UI_bonus_levels");
  game->Any("BonusArea")->GetComponent<Map::BonusMapButton>()->OnPointerExit(pointer);
  EXPECT_FALSE(Tip().IsShown());
}

TEST_F(MapTest, AnElementWithoutAButtonIsNotActive) {
  Remake(R"({"name": "Lone", "components": [{"type": "LevelCheck", "activeAfterLevel": "Level 1"}]})");
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(game->Any("Lone")->GetComponent<Map::LevelCheck>()->IsActive());
  // Read directly after IsActive, since a later log entry would take the place of this message.
  EXPECT_EQ(engine::Log::LastMessage(), "Button is null");
}

TEST_F(MapTest, TheTutorialShowsOnceAfterItsLevel) {
  const std::string scene = R"({"name": "Tutorial", "components": [{"type": "MapTutorial", "tutorialWindow": "#panel"}]},
      {"id": "panel", "name": "Panel", "active": false})";
  Remake(scene);
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Shown("Panel"));
  // Level 45 is looked up under this exact key, unlike the "Level 1" style of the other results.
  // Storing the result is followed by the event, which makes the tutorial check again.
  game->Complete("level_45", 3);
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(Map::LevelUnlockEvent(Map::LevelUnlockEventType::Unlocked));
  EXPECT_TRUE(Shown("Panel"));
  game->Any("Tutorial")->GetComponent<Map::MapTutorial>()->Close();
  EXPECT_FALSE(Shown("Panel"));
  // The level is still complete on this second entry, so what keeps the panel closed is the stored
  // map_tutorial_shown count.
  ASSERT_TRUE(game->Enter());
  EXPECT_FALSE(Shown("Panel"));  // shown once
  EXPECT_EQ(game->Player()->GetPersistentResourceCount("map_tutorial_shown"), 1.0f);
}

TEST_F(MapTest, ScrollerButtonsAndFocusMoveTheMap) {
  const std::string scene = R"({"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"id": "view", "name": "View", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]},
         {"type": "ScrollRect", "content": "#picture/RectTransform", "scrollSensitivity": 2},
         {"type": "MapFocus", "selector": "#marker/RectTransform", "mapImage": "#picture/RectTransform"}],
       "children": [{"id": "picture", "name": "Picture", "components": [{"type": "RectTransform", "sizeDelta": [5920, 1080]}],
         "children": [{"id": "marker", "name": "Marker", "components": [{"type": "RectTransform"}]}]}]},
      {"name": "Right", "components": [{"type": "RectTransform"}, {"type": "MapScrollerButton", "mapScrollRect": "#view/ScrollRect",
         "scrollDirection": [0.1, 0]}]}]})";
  Remake(scene);
  engine::Screen::ReportSize(1920, 1080);
  ASSERT_TRUE(game->Enter());
  auto* focus = game->Any("View")->GetComponent<Map::MapFocus>();
  auto* view = game->Any("View")->GetComponent<engine::ui::ScrollRect>();
  auto* marker = game->Any("Marker")->GetComponent<engine::ui::RectTransform>();
  // The marker is moved after Enter but before the first frame, and the focus still uses the new
  // place because it waits for that frame.
  marker->SetAnchoredPosition({1000, 0});
  game->Frames(1);  // the focus waits a frame
  // The picture is 5920 wide and the view 1920, which leaves 4000 to scroll, 2000 to each side of
  // the centre. A marker 1000 right of the centre gives 3000 / 4000 = 0.75.
  EXPECT_FLOAT_EQ(focus->x, (2000.0f + 1000.0f) / 4000.0f);
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.75f, 1e-4f);
  auto* scroller = game->Any("Right")->GetComponent<Map::MapScrollerButton>();
  engine::PointerEventData pointer;
  scroller->OnPointerDown(pointer);
  game->Frames(2);
  // Each frame held down moves the map by the direction 0.1, divided by the sensitivity 2 and by
  // 10, which is 0.005. Two frames take it from 0.75 to 0.76.
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.75f + 2 * 0.1f / 2.0f / 10.0f, 1e-4f);
  scroller->OnPointerUp(pointer);
  // Two more frames after the release must change nothing.
  game->Frames(2);
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.76f, 1e-4f);
  marker->SetAnchoredPosition({-2000, 0});
  // FocusOn acts at once, without waiting for a frame. A marker 2000 left of the centre gives
  // (2000 - 2000) / 4000 = 0, the left end of the map.
  focus->FocusOn(marker);
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.0f, 1e-4f);
}

}  // namespace
