/*
 * Counts quests up to their targets and checks what they pay, how their stages move on and what
 * the screen shows of them. Inline assets define the quests. Counts reach them directly or through
 * a level's resource controller, and the stage and the money are read back from the player's
 * persistent resources. The map tests store a quest's count first and build the scene afterwards,
 * then look at buildings, windows and notices. Effects on screen need frames to be run, while
 * counting and paying are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Game/Level/Tooltip.h"
#include "Game/Meta/AchievementInList.h"
#include "Game/Meta/AchievementList.h"
#include "Game/Meta/QuestPopUpWindow.h"
#include "Game/Meta/QuestTable.h"
#include "Game/Meta/QuestView.h"
#include "Game/Meta/QuestWindow.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "../Level/StoryWorld.h"

namespace {

using Meta::Achievements;
using Meta::QuestTable;

// A quest of two stages (5 then 10 counts, paying 50 then 100) that opens with one achievement,
// a quest without achievements, and one whose only stage needs nothing.
const char* kQuestAssets = R"(
  {"id": "test/Money", "type": "Resource", "name": "Money", "persistent": true},
  {"id": "test/Locked", "type": "QuestTable", "questName": "test_locked", "achievements": ["BRIDGES_10"],
   "moneyResource": "test/Money", "targetCount": [5, 10], "reward": [50, 100]},
  {"id": "test/Open", "type": "QuestTable", "questName": "test_open", "moneyResource": "test/Money",
   "targetCount": [5, 10], "reward": [50, 100]},
  {"id": "test/Zero", "type": "QuestTable", "questName": "test_zero", "moneyResource": "test/Money",
   "targetCount": [0], "reward": [10]},
  {"id": "test/End", "type": "LevelTrigger", "eventType": "LevelFailed"},
  {"id": "test/Level", "type": "KestraLevelConfig", "levelEndTrigger": "test/End",
   "onLevelResources": [{"resource": "resources/Wood", "count": 3}]})";
// Two scene objects without enclosing array brackets, like the assets above, so both strings are
// fragments to be put into a larger list. The level starts with 3 wood from its config, and the
// controller on the second object feeds changes of wood into test/Open.
const char* kQuestTableQuestObjects = R"({"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": "test/Level"}]},
  {"name": "Woodcount", "components": [{"type": "QuestControllerResources", "quest": "test/Open", "targetResource": "resources/Wood"}]})";

// Builds the small level in its constructor. Google Test's ASSERT macros return from the function,
// which a constructor does not allow, so the result is kept in `built` and each test asserts it
// before it touches a quest.
struct QuestTableWorld : storytest::StoryWorld {
  QuestTableWorld() : StoryWorld(false, kQuestAssets, kQuestTableQuestObjects) {
    built = Build("Test");
    Frames(2);
  }
  // Returns a reference to the asset found, so the id must be that of a quest in the assets above.
  const QuestTable& Quest(const std::string& id) const { return *database.Find<QuestTable>(id); }
  // The profile is asked by the resource's name, "Money", and not by its asset id, "test/Money".
  float Money() const { return Player()->GetPersistentResourceCount("Money"); }
  bool built = false;
};

// AddCount returns the money it paid, or 0 while the target is not reached. The test walks through
// stage 0 (5 counts, 50 money) and then stage 1 (10 counts, 100 money), which is the last and so
// is played over and over.
TEST(QuestTableTest, StagesPayAndAdvanceAndTheLastRepeats) {
  QuestTableWorld game;
  ASSERT_TRUE(game.built);
  const QuestTable& quest = game.Quest("test/Open");
  int paid = 0;
  // The handler is reached without a quest object and the callback holds a reference to the local
  // `paid`, so the key is kept and the callback removed before the test returns.
  const int key = QuestTable::QuestHandler().Add([&paid](int pay, const engine::Sprite*) { paid += pay; });
  // Four counts pay nothing; the fifth pays 50 and moves to the second stage.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(quest.AddCount(), 0);
  EXPECT_EQ(quest.GetStringState(), "4 / 5");
  // 4 of 5 counts is 0.8.
  EXPECT_FLOAT_EQ(quest.GetProgress(), 0.8f);
  EXPECT_EQ(quest.AddCount(), 50);
  EXPECT_EQ(quest.GetState(), 1);
  // Reaching a target starts the next stage from zero.
  EXPECT_EQ(quest.GetCount(), 0);
  // Ten more pay 100; ten more pay 100 again, on the last stage.
  EXPECT_EQ(quest.AddCount(9), 0);
  EXPECT_EQ(quest.AddCount(1), 100);
  EXPECT_EQ(quest.GetState(), 1);
  // Counting past the target drops what is beyond it.
  EXPECT_EQ(quest.AddCount(14), 100);
  EXPECT_EQ(quest.GetCount(), 0);
  // 50 + 100 + 100. The profile and the sum of the callback's payments must agree, so a payment
  // that reaches only one of them shows up here.
  EXPECT_FLOAT_EQ(game.Money(), 250.0f);
  EXPECT_EQ(paid, 250);
  QuestTable::QuestHandler().Remove(key);
}

TEST(QuestTableTest, ALockedQuestCountsNothingUntilItsAchievementsAreWon) {
  QuestTableWorld game;
  ASSERT_TRUE(game.built);
  const QuestTable& quest = game.Quest("test/Locked");
  EXPECT_FALSE(quest.IsUnlocked());
  // Five counts would meet the first target of 5. The locked quest neither pays for them nor
  // stores them.
  EXPECT_EQ(quest.AddCount(5), 0);
  EXPECT_EQ(quest.GetCount(), 0);
  // No frame is run between winning the achievement and the next check, so the quest must look at
  // the achievements when it is asked.
  game.Player()->CompleteAchievement("BRIDGES_10");
  EXPECT_TRUE(quest.IsUnlocked());
  EXPECT_EQ(quest.GetUnlockedAchievementsCount(), 1);
  // The five refused earlier left nothing behind, so these five fill the target from zero and pay
  // 50.
  EXPECT_EQ(quest.AddCount(5), 50);
}

TEST(QuestTableTest, AStoredStageOutOfRangeIsHeldToTheTableAndAZeroTargetGivesNoProgress) {
  QuestTableWorld game;
  ASSERT_TRUE(game.built);
  const QuestTable& quest = game.Quest("test/Open");
  // The table has stages 0 and 1. A stored 7 is read as stage 1 with a target of 10, and a stored
  // -3 as stage 0 with a target of 5.
  for (float stored : {7.0f, -3.0f}) {
    // The stage is stored under the quest's name followed by "state", here test_open + state.
    game.Player()->SavePersistentResourceCount("test_openstate", stored);
    EXPECT_EQ(quest.GetState(), stored > 0 ? 1 : 0) << stored;
    EXPECT_EQ(quest.GetTargetCount(), stored > 0 ? 10 : 5);
  }
  const QuestTable& zero = game.Quest("test/Zero");
  // With a target of 0 the ratio of count to target would be 0 / 0, so progress is expected to be
  // plain 0.
  EXPECT_FLOAT_EQ(zero.GetProgress(), 0.0f);
  EXPECT_EQ(zero.GetStringState(), "0 / 0");
}

TEST(QuestTableTest, TheResourceControllerCountsOnlyRises) {
  QuestTableWorld game;
  ASSERT_TRUE(game.built);
  const auto* wood = game.database.Find<Vantor::Game::Resources::Resource>("resources/Wood");
  const QuestTable& quest = game.Quest("test/Open");
  // From 3 to 7 counts 4; down to 2 counts nothing; up to 4 counts 2: six, past the first target.
  game.GameLevel()->AddResources(wood, 4.0f);
  // No frame runs after AddResources, so the controller has to take in the change during the call
  // itself.
  EXPECT_EQ(quest.GetCount(), 4);
  game.GameLevel()->AddResources(wood, -5.0f);
  // The fall from 7 to 2 leaves the count alone, but it moves the level from which the next rise
  // is measured. Otherwise going from 2 to 4 would count nothing.
  EXPECT_EQ(quest.GetCount(), 4);
  game.GameLevel()->AddResources(wood, 2.0f);
  // 4 + 2 = 6 counts pass the target of 5, which pays 50 once and opens the second stage.
  EXPECT_EQ(quest.GetState(), 1);
  EXPECT_FLOAT_EQ(game.Money(), 50.0f);
}

TEST(QuestTableTest, TheMapShowsAnOpenQuestAndItsWindowAndTheAchievementList) {
  storytest::StoryWorld game(false);
  // A quest's count is stored under its bare name. It is set before the build so that it is
  // already there when the map's views start.
  game.Player()->SavePersistentResourceCount("quest_builders", 2.0f);
  ASSERT_TRUE(game.Build("Map"));
  game.Frames(4);
  Meta::QuestView* builders = nullptr;
  // A view may have no quest, so the pointer is tested before the name is read.
  for (Meta::QuestView* view : game.world.FindObjectsOfType<Meta::QuestView>()) {
    if (view->Quest() && view->Quest()->QuestName() == "quest_builders") builders = view;
  }
  ASSERT_NE(builders, nullptr);
  // Open from the start: the standing building shows its count; the lodge waits for its achievement.
  EXPECT_NE(game.world.Find("Building"), nullptr);
  // A click on the standing building opens its quest (once the quests' drawer has slid in).
  game.Frames(10);
  const engine::Rect rect = engine::ui::RectTransform::Of(*game.world.Find("Building")).WorldRect();
  // Clicks the middle of the building's rectangle, so the test follows the layout wherever the
  // building stands.
  game.Click({rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
  game.Frames(6);
  auto* window = game.world.FindObjectOfType<Meta::QuestWindow>();
  ASSERT_EQ(Main::Window::CurrentWindow(), window);
  auto* count = game.world.Find("Count");
  ASSERT_NE(count, nullptr);
  // Pictures are written only when the environment variable names a folder. The frames run after
  // the request give the renderer the chance to fulfil it.
  if (const char* folder = std::getenv("KESTRA_STORY_SCREENSHOTS")) {
    std::string error;
    EXPECT_TRUE(game.backend.RequestScreenshot(std::filesystem::path(folder) / "map-quest-window.png", 1, error)) << error;
    game.Frames(2);
  }
  window->Close();
  game.Frames(6);

  // The list of three shows three lines and hides the other five.
  auto* list = game.world.FindObjectOfType<Meta::AchievementList>(true);
  ASSERT_NE(list, nullptr);
  game.Player()->CompleteAchievement("BONUS_LEVEL_COMPLETE");
  list->Show({Achievements::BONUS_LEVEL_COMPLETE, Achievements::ACHIEVEMENTS_5, Achievements::BUY_ITEMS_5});
  std::vector<Meta::AchievementInList*> shown;
  // This search leaves out lines that are switched off, so finding exactly three also proves that
  // the others are hidden. They come in the order given to Show.
  for (auto* line : game.world.FindObjectsOfType<Meta::AchievementInList>()) shown.push_back(line);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]->Text(), "Off the Road: win a bonus level");
  // An achievement with a reward has it appended as a money sprite and an amount, while the first
  // line has no such ending.
  EXPECT_EQ(shown[1]->Text(), "Rising Fame: win five achievements (+<sprite=\"Money\" index=0> 200)");
  if (const char* folder = std::getenv("KESTRA_STORY_SCREENSHOTS")) {
    std::string error;
    EXPECT_TRUE(game.backend.RequestScreenshot(std::filesystem::path(folder) / "map-achievements.png", 1, error)) << error;
    game.Frames(2);
  }
}

}  // namespace

namespace {

// A payment alone must bring the notice in: the test never calls the pop-up, only AddCount on a
// quest that reaches its target of 5.
TEST(QuestTableTest, APayingStageSlidesInItsNoticeAndOutAgain) {
  QuestTableWorld game;
  ASSERT_TRUE(game.built);
  engine::SceneObject* notice = game.world.Find("QuestPopUp");
  ASSERT_NE(notice, nullptr);
  auto& rect = engine::ui::RectTransform::Of(*notice);
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -260.0f);
  EXPECT_EQ(game.Quest("test/Open").AddCount(5), 50);
  game.Frames(20);
  // Compared with >= here and <= at the end, so the slide may stop a little beyond its bound in
  // either direction.
  EXPECT_GE(rect.AnchoredPosition().x, Meta::QuestPopUpWindow::kShownX);
  auto* amount = game.world.Find("Amount");
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->GetComponent<engine::ui::Text>()->GetText(), "+50");
  // Two seconds shown, then out again.
  game.Frames(80);
  EXPECT_LE(rect.AnchoredPosition().x, Meta::QuestPopUpWindow::kHiddenX);
}

}  // namespace

namespace {

TEST(QuestTableTest, HoveringAnAchievementIconNamesItForASecond) {
  storytest::StoryWorld game(false);
  ASSERT_TRUE(game.Build("Map"));
  game.Frames(4);
  engine::SceneObject* cups = game.world.Find("AchievementsButton");
  ASSERT_NE(cups, nullptr);
  auto* tooltip = Level::Tooltip::ExistingInstance();
  ASSERT_NE(tooltip, nullptr);
  // Shows the tooltip by a direct call with the button as its object, without moving a pointer, so
  // only the text and the time it stays are tested.
  tooltip->Show(Meta::Achievements::BONUS_LEVEL_COMPLETE, *cups);
  game.Frames(2);
  EXPECT_TRUE(tooltip->IsShown());
  EXPECT_EQ(tooltip->ShownText(), "Off the Road: win a bonus level");
  game.Frames(70);
  EXPECT_FALSE(tooltip->IsShown());
}

}  // namespace

namespace {

// The shrine of sparks stands on the map from the start, beside the hall and the lodge, and its
// window tells how many bonuses the player has used against the stage's target.
TEST(QuestTableTest, TheShrineOfSparksStandsOnTheMapWithTheBonusesUsed) {
  storytest::StoryWorld game(false);
  // Stored under the quest's name before the build, and later expected as the 3 in "3 / 5".
  game.Player()->SavePersistentResourceCount("quest_shrine", 3.0f);
  ASSERT_TRUE(game.Build("Map"));
  game.Frames(4);
  Meta::QuestView* shrine = nullptr;
  for (Meta::QuestView* view : game.world.FindObjectsOfType<Meta::QuestView>()) {
    if (view->Quest() && view->Quest()->QuestName() == "quest_shrine") shrine = view;
  }
  ASSERT_NE(shrine, nullptr);
  EXPECT_TRUE(shrine->Quest()->IsUnlocked());
  // Opens the window from the view itself, so this test does not depend on where the building
  // stands or on a click landing on it.
  shrine->ShowWindow();
  game.Frames(6);
  auto* window = game.world.FindObjectOfType<Meta::QuestWindow>();
  ASSERT_EQ(Main::Window::CurrentWindow(), window);
  // The window's description asks for bonuses; the building and the window count 3 of 5.
  std::vector<std::string> texts;
  for (auto* text : game.world.FindObjectsOfType<engine::ui::Text>()) {
    // Texts of closed windows remain in the scene, so only those whose whole chain of parents is
    // active are collected.
    if (text->GetSceneObject().ActiveInHierarchy()) texts.push_back(text->GetText());
  }
  // rfind with position 0 matches only at the start, which makes it a test for a prefix. Exactly
  // one is expected because only the open window carries the description.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& text) { return text.rfind("Use bonuses in the levels:", 0) == 0; }), 1);
  EXPECT_GE(std::count(texts.begin(), texts.end(), "3 / 5"), 1);
  if (const char* folder = std::getenv("KESTRA_STORY_SCREENSHOTS")) {
    std::string error;
    EXPECT_TRUE(game.backend.RequestScreenshot(std::filesystem::path(folder) / "map-quest-shrine.png", 1, error)) << error;
    game.Frames(2);
  }
}

}  // namespace
