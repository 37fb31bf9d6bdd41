/*
 * Checks that gameplay events, direct calls and a finished level win the right achievements, pay
 * their rewards and bring up their pop-ups. The small tests build a level from inline JSON, prime
 * the player profile just below or beyond a threshold, trigger one step and read back the
 * achievements stored in the profile. Later tests raise the static level-completed handler instead
 * and follow the pop-ups until the win window takes over. Profile values and level results must be
 * in place before the level is scored, because scoring reads them at that moment.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <map>
#include <optional>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Game/Level/KestraLevel.h"
#include "Game/Level/WinMenu.h"
#include "Game/Meta/AchievementCounter.h"
#include "Game/Meta/AchievementWindow.h"
#include "Game/Meta/AchievementWindowsController.h"
#include "Game/Meta/MetaAbilityController.h"
#include "Game/Meta/ShopWindow.h"
#include "Game/Level/Puzzles/CombinationLock.h"
#include "Game/Meta/RewardTable.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "../Level/StoryWorld.h"

namespace {

using Meta::AchievementCounter;
using Meta::Achievements;
using Vantor::Common::Events::EventManager;
using Vantor::Game::TaskManagement::Task;
using Vantor::Game::TaskManagement::TaskInQueue;
using Vantor::Game::TaskManagement::TaskInQueueEvent;
using Vantor::Game::TaskManagement::TaskManagerEventType;

// A level scene with the level UI (and so the shipped achievement counter and pop-up) and a second
// counter that knows the counted tasks and the column resource. `developerTime` and `isBonus`
// shape the level; `stones` objects carry the engine tag "Stone".
std::string AchievementCounterAssets(float developerTime, bool isBonus) {
  // The text is a bare run of comma-separated objects without enclosing brackets, so it cannot be
  // parsed as JSON by itself. std::to_string writes 100.0f as "100.000000", which is still a valid
  // JSON number. The column resource starts at count 0, so whatever a test adds is the total.
  return R"(
    {"id": "test/Bridge", "type": "Task", "name": "Bridge"},
    {"id": "test/Portal", "type": "Task", "name": "Portal"},
    {"id": "test/Warrior", "type": "Task", "name": "Warrior"},
    {"id": "test/Mouse", "type": "Task", "name": "Mouse"},
    {"id": "test/Sandglass", "type": "Task", "name": "Sandglass"},
    {"id": "test/Column", "type": "Resource", "name": "Column"},
    {"id": "test/End", "type": "LevelTrigger", "eventType": "LevelFailed"},
    {"id": "test/Level", "type": "KestraLevelConfig", "levelNum": "1", "threeStarsTime": 60, "twoStarsTime": 90,
     "oneStarTime": 120, "developerTime": )" +
         std::to_string(developerTime) + R"(, "isBonus": )" + (isBonus ? "true" : "false") + R"(,
     "levelEndTrigger": "test/End", "onLevelResources": [{"resource": "test/Column", "count": 0}]})";
}
// Without `taskCounter` the scene gets no counter of its own, and the one that comes with the
// level UI is alone. Tests that raise the static handlers rely on that.
std::string AchievementCounterObjects(int stones, bool taskCounter) {
  std::string objects = R"({"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": "test/Level"}]})";
  if (taskCounter) objects += R"(, {"name": "Tasks", "components": [{"type": "AchievementCounter", "rewardTable": "meta/RewardTable",
      "bridgeTasks": ["test/Bridge"], "warriorTask": "test/Warrior", "portalTask": "test/Portal",
      "mouseTask": "test/Mouse", "sandglassTask": "test/Sandglass", "level14ColumnResource": "test/Column"}]})";
  // The stones have no components; the name and the tag are all they bring to the scene.
  for (int i = 0; i < stones; ++i) objects += R"(, {"name": "Stone", "tag": "Stone"})";
  return objects;
}

// A fatal gtest assertion cannot be used in a constructor, so the outcome of the build is kept in
// `built` and a test asserts it before touching anything else.
struct AchievementCounterWorld : storytest::StoryWorld {
  explicit AchievementCounterWorld(float developerTime = 100.0f, bool isBonus = false, int stones = 0, bool taskCounter = true)
      : StoryWorld(false, AchievementCounterAssets(developerTime, isBonus), AchievementCounterObjects(stones, taskCounter)) {
    built = Build("Test");
    Frames(2);
  }
  // The counter that knows the tasks.
  AchievementCounter* Counter() const {
    // Two counters can be in the scene, so a plain lookup by type could return the wrong one. The
    // object name "Tasks" picks the one from AchievementCounterObjects; the result is null when
    // the world was made without it.
    for (AchievementCounter* counter : world.FindObjectsOfType<AchievementCounter>()) {
      if (counter->GetSceneObject().Name() == "Tasks") return counter;
    }
    return nullptr;
  }
  // Sends the completion through the global event manager, the way a counter hears it, instead of
  // calling the counter. The queued task lives on the stack, so its pointer is good only during
  // the dispatch. A failed ASSERT_NE leaves this helper but not the calling test.
  void CompleteTask(const std::string& id) {
    const Task* task = database.Find<Task>(id);
    ASSERT_NE(task, nullptr) << id;
    TaskInQueue queued(task, nullptr, nullptr);
    EventManager::Instance()->DispatchEvent(TaskInQueueEvent(TaskManagerEventType::TaskComplete, &queued));
  }
  // Edits the stored result through a reference, so the profile itself changes. No handler is
  // raised here: nothing is won until the level is scored.
  void Result(const std::string& level, int stars, bool complete = true) {
    auto& result = Player()->GetLevelResult(level);
    result.SetComplete(complete);
    result.SetStarsCount(stars);
  }
  float Money() const { return Player()->GetPersistentResourceCount("Money"); }
  bool Has(Achievements achievement) const { return Player()->IsAchievementComplete(achievement); }
  bool built = false;
};

// A counted task completed once more with the profile's counter already at `before`.
struct AchievementTaskRuleCase {
  const char* task;
  // A pointer to the setter lets one test body prime whichever profile counter belongs to the
  // task.
  void (Profile::KestraPlayerProfile::*set)(std::int32_t);
  // The completion adds one to this, so a winning row holds the target minus one.
  int before;
  // An empty value means that the completion must win nothing at all.
  std::optional<Achievements> won;
};

class AchievementTaskRuleTest : public ::testing::TestWithParam<AchievementTaskRuleCase> {};

// With 9 bridges stored, one more completion makes 10 and wins BRIDGES_10. Starting from 10 gives
// 11 and from 8 gives 9, and neither wins, so the rule is equality and not "at least".
TEST_P(AchievementTaskRuleTest, ACountedTaskWinsAtExactlyItsCount) {
  const AchievementTaskRuleCase& rule = GetParam();
  AchievementCounterWorld game;
  ASSERT_TRUE(game.built);
  (game.Player()->*rule.set)(rule.before);
  game.CompleteTask(rule.task);
  const auto& won = game.Player()->Achievements();
  if (rule.won) {
    // The size check also shows that nothing else was won, and being fatal it protects the access
    // to the first element below.
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0], Meta::AchievementName(*rule.won));
  } else {
    EXPECT_TRUE(won.empty());
  }
}

using AchievementProfile = Profile::KestraPlayerProfile;
// The bridge rows cover the target and both neighbours. The other tasks sit one step below their
// targets, such as 99 for ATTACK_MOUSE_100, and the last row goes from 12 to 13 to show that a
// count past the target stays silent.
INSTANTIATE_TEST_SUITE_P(
    Rules, AchievementTaskRuleTest,
    ::testing::Values(AchievementTaskRuleCase{"test/Bridge", &AchievementProfile::SetBridgesRestores, 9, Achievements::BRIDGES_10},
                      AchievementTaskRuleCase{"test/Bridge", &AchievementProfile::SetBridgesRestores, 10, std::nullopt},
                      AchievementTaskRuleCase{"test/Bridge", &AchievementProfile::SetBridgesRestores, 8, std::nullopt},
                      AchievementTaskRuleCase{"test/Portal", &AchievementProfile::SetPortalActivated, 2, Achievements::ACTIVATE_PORTAL_3},
                      AchievementTaskRuleCase{"test/Warrior", &AchievementProfile::SetWarriorRemoved, 4, Achievements::REMOVE_WARRIOR_5},
                      AchievementTaskRuleCase{"test/Mouse", &AchievementProfile::SetAttackMouse, 99, Achievements::ATTACK_MOUSE_100},
                      AchievementTaskRuleCase{"test/Sandglass", &AchievementProfile::SetSandglassUsed, 9, Achievements::USE_SANDGLASS},
                      AchievementTaskRuleCase{"test/Sandglass", &AchievementProfile::SetSandglassUsed, 12, std::nullopt}));

TEST(AchievementCounterTest, TheOtherCountsWinAtExactlyTheirNumbers) {
  AchievementCounterWorld game;
  ASSERT_TRUE(game.built);
  AchievementCounter* counter = game.Counter();
  // Starting at 3, the first purchase makes 4 and wins nothing; the second makes 5 and wins.
  game.Player()->SetBougthItems(3);
  counter->OnItemBought();
  EXPECT_FALSE(game.Has(Achievements::BUY_ITEMS_5));
  counter->OnItemBought();
  EXPECT_TRUE(game.Has(Achievements::BUY_ITEMS_5));
  // This count comes in as the argument instead of being kept in the profile. Trying 11 before 10
  // shows that passing the target is not enough: the number must be exactly 10.
  counter->OnHiddenObjectFound(9);
  counter->OnHiddenObjectFound(11);
  EXPECT_FALSE(game.Has(Achievements::HIDDEN_OBJECTS_10));
  counter->OnHiddenObjectFound(10);
  EXPECT_TRUE(game.Has(Achievements::HIDDEN_OBJECTS_10));
  // The profile stands one below the target, and the event supplies the fiftieth. It goes through
  // the event manager, so the counter's subscription is tested along with the count.
  game.Player()->SetMouseEatResource(49);
  EventManager::Instance()->DispatchEvent(Level::MouseEvent(Level::MouseEventType::Eated, nullptr));
  EXPECT_TRUE(game.Has(Achievements::MOUSE_EAT_RESOURCE_50));
  // These two have no count to reach: a single call wins each.
  counter->OnFullSetEquipped();
  counter->OnRunningUnitsGoal();
  EXPECT_TRUE(game.Has(Achievements::EQUIP_FULL_SET));
  EXPECT_TRUE(game.Has(Achievements::RUNNING_UNIT_3));
}

// The shop, the worn sets and the combination lock reach the counter through their callback lists.
TEST(AchievementCounterTest, TheShopTheSetsAndTheLockReportThroughTheirHandlers) {
  // The level's own counter is the only one here. A second one listening to the same static
  // handlers would count each purchase too, and the step from 3 to exactly 4 would not hold.
  AchievementCounterWorld game(100.0f, false, 0, false);
  ASSERT_TRUE(game.built);
  auto* counter = game.world.FindObjectOfType<AchievementCounter>();
  ASSERT_NE(counter, nullptr);
  game.Player()->SetBougthItems(3);
  Meta::ShopWindow::ItemBoughtHandler.Raise();
  EXPECT_EQ(game.Player()->BougthItems(), 4);
  Meta::ShopWindow::ItemBoughtHandler.Raise();
  EXPECT_TRUE(game.Has(Achievements::BUY_ITEMS_5));
  Meta::MetaAbilityController::SetEquipedHandler.Raise();
  EXPECT_TRUE(game.Has(Achievements::EQUIP_FULL_SET));
  Level::Puzzles::CombinationLock::ChangeNumberHandler.Raise();
  Level::Puzzles::CombinationLock::ChangeNumberHandler.Raise();
  EXPECT_EQ(counter->UseCombinationLockCount(), 2);
  // A counter that is gone hears nothing more.
  game.world.Destroy(&counter->GetSceneObject());
  // The handlers are static and outlive the counter, so it has to be off their lists when it goes;
  // a leftover entry would call into a destroyed object. The frame lets the destruction happen
  // before the handlers are raised, and `counter` must not be used from here on.
  game.Frames(1);
  Level::Puzzles::CombinationLock::ChangeNumberHandler.Raise();
  Meta::ShopWindow::ItemBoughtHandler.Raise();
  // Still the 5 reached before the counter was destroyed, so the last raise was not counted.
  EXPECT_EQ(game.Player()->BougthItems(), 5);
}

// The state of the profile and the level when it is scored, and what that wins.
struct AchievementCompletionCase {
  // Serves as the failure message and, once cleaned up, as the test's name, so it must stay unique
  // among the rows.
  const char* name;
  // The level is scored a few frames after it starts, so a record time of 100 is beaten and one of
  // 0 is not.
  float developerTime;
  bool isBonus;
  int stones;
  int threeStarResults;  // complete results with 3 stars besides the bonus ones
  int fiveStarResults;
  int bonusResults;  // complete bonus results with the given stars
  int bonusStars;
  int lockChanges;
  int columns;
  // Listed in the order in which they are won, because the comparison with the profile is ordered.
  std::vector<Achievements> won;
};

class AchievementCompletionTest : public ::testing::TestWithParam<AchievementCompletionCase> {};

TEST_P(AchievementCompletionTest, TheLevelsEndWinsWhatItsRulesSay) {
  const AchievementCompletionCase& c = GetParam();
  AchievementCounterWorld game(c.developerTime, c.isBonus, c.stones);
  ASSERT_TRUE(game.built);
  // The three name prefixes keep the groups apart, so no result overwrites one from another group.
  for (int i = 0; i < c.threeStarResults; ++i) game.Result("Level " + std::to_string(i + 1), 3);
  for (int i = 0; i < c.fiveStarResults; ++i) game.Result("Record " + std::to_string(i + 1), 5);
  for (int i = 0; i < c.bonusResults; ++i) game.Result("Bonus Level " + std::to_string(i + 1), c.bonusStars);
  AchievementCounter* counter = game.Counter();
  for (int i = 0; i < c.lockChanges; ++i) counter->OnCombinationLockChanged();
  // The level starts with none of this resource, so the count after this equals `columns`. It has
  // to be added before the scoring below.
  game.GameLevel()->AddResources(game.database.Find<Vantor::Game::Resources::Resource>("test/Column"),
                                 static_cast<float>(c.columns));
  // Calling the method scores the level with this one counter, while raising the static handler
  // would reach the level's own counter as well. The argument is 3 in every row, so the stored
  // stars decide: "first bonus, one star" also passes 3 and still must not win the three-star
  // achievement.
  counter->OnLevelCompleted(3);
  std::vector<std::string> expected;
  for (Achievements a : c.won) expected.push_back(Meta::AchievementName(a));
  // The profile was saved: the stored player has them.
  EXPECT_EQ(game.Player()->Achievements(), expected) << c.name;
}

// Rows are built to trigger one rule at a time. A developer time of 0 keeps the record rules quiet
// in the other rows, and "bonus faster than the record" stores two bonus results because one or
// four would win an achievement of their own. The pairs 35 and 36 stars results, two and three
// columns, and six and seven lock changes show that overshooting wins nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, AchievementCompletionTest,
    ::testing::Values(
        AchievementCompletionCase{"nothing", 0, false, 0, 3, 0, 0, 0, 0, 0, {}},
        AchievementCompletionCase{"three stones", 0, false, 3, 0, 0, 0, 0, 0, 0, {Achievements::LEAVE_STONES_3}},
        AchievementCompletionCase{"two stones", 0, false, 2, 0, 0, 0, 0, 0, 0, {}},
        AchievementCompletionCase{"35th three-star result", 0, false, 0, 35, 0, 0, 0, 0, 0, {Achievements::THREE_STARS_LEVEL_COMPLETE_35}},
        AchievementCompletionCase{"36th three-star result", 0, false, 0, 36, 0, 0, 0, 0, 0, {}},
        AchievementCompletionCase{"first bonus, three stars", 0, true, 0, 0, 0, 1, 3, 0, 0,
                       {Achievements::THREE_STARS_BONUS_LEVEL_COMPLETE, Achievements::BONUS_LEVEL_COMPLETE}},
        AchievementCompletionCase{"first bonus, one star", 0, true, 0, 0, 0, 1, 1, 0, 0, {Achievements::BONUS_LEVEL_COMPLETE}},
        AchievementCompletionCase{"fourth bonus", 0, true, 0, 0, 0, 4, 1, 0, 0, {Achievements::FOUR_BONUS_LEVELS_COMPLETE}},
        AchievementCompletionCase{"two columns", 0, false, 0, 0, 0, 0, 0, 0, 2, {Achievements::LEVEL_14_2_LEVERS}},
        AchievementCompletionCase{"three columns", 0, false, 0, 0, 0, 0, 0, 0, 3, {}},
        AchievementCompletionCase{"fifth record, faster", 100, false, 0, 0, 5, 0, 0, 0, 0, {Achievements::DEVELOPER_RECORD_5}},
        AchievementCompletionCase{"fifth record, not faster", 0, false, 0, 0, 5, 0, 0, 0, 0, {}},
        AchievementCompletionCase{"bonus faster than the record", 100, true, 0, 0, 0, 2, 1, 0, 0, {Achievements::DEVELOPER_RECORD_BONUS}},
        AchievementCompletionCase{"six lock changes", 0, false, 0, 0, 0, 0, 0, 6, 0, {Achievements::SOLVE_EPIC_MAZE}},
        AchievementCompletionCase{"seven lock changes", 0, false, 0, 0, 0, 0, 0, 7, 0, {}}),
    [](const ::testing::TestParamInfo<AchievementCompletionCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        // gtest rejects spaces and punctuation in parameter names, so "35th three-star result"
        // becomes "35th_three_star_result". The cast matters because std::isalnum is undefined for
        // negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(AchievementCounterTest, TheFifthAchievementAlsoWinsFiveAndBothPayOnce) {
  AchievementCounterWorld game;
  ASSERT_TRUE(game.built);
  AchievementCounter* counter = game.Counter();
  const std::map<std::string, float> rewards = game.database.Find<Meta::RewardTable>("meta/RewardTable")->GetDictionary();
  // Four different achievements bring the player to one short of ACHIEVEMENTS_5.
  for (Achievements a : {Achievements::EQUIP_FULL_SET, Achievements::RUNNING_UNIT_3, Achievements::BRIDGES_10,
                         Achievements::USE_SANDGLASS}) {
    counter->CompleteAchievement(a);
  }
  // Read after the first four were paid, so the difference checked at the end holds just the fifth
  // and the bonus it sets off.
  const float before = game.Money();
  counter->CompleteAchievement(Achievements::SOLVE_EPIC_MAZE);
  // Twice in one frame, and once more: paid once.
  counter->CompleteAchievement(Achievements::SOLVE_EPIC_MAZE);
  // This one was already won as a side effect of the fifth, so asking for it directly must neither
  // list nor pay it again.
  counter->CompleteAchievement(Achievements::ACHIEVEMENTS_5);
  const std::deque<std::string> expected{"EQUIP_FULL_SET", "RUNNING_UNIT_3", "BRIDGES_10", "USE_SANDGLASS",
                                         "SOLVE_EPIC_MAZE", "ACHIEVEMENTS_5"};
  EXPECT_EQ(counter->CompletedAchievements(), expected);
  EXPECT_FLOAT_EQ(game.Money(), before + rewards.at("SOLVE_EPIC_MAZE") + rewards.at("ACHIEVEMENTS_5"));
}

TEST(AchievementCounterTest, ThePopUpsComeOneByOneBeforeTheWinWindow) {
  // A bonus level won for the first time with three stars wins two achievements.
  AchievementCounterWorld game(0, true, 0, false);
  ASSERT_TRUE(game.built);
  // The result is stored first, since the raise below makes the counter look at the profile.
  game.Result("Bonus Level 1", 3);
  const float before = game.Money();
  Level::KestraLevel::LevelCompletedHandler.Raise(3);
  game.Frames(6);
  auto* popUp = game.world.FindObjectOfType<Meta::AchievementWindow>();
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->ShownKey(), "THREE_STARS_BONUS_LEVEL_COMPLETE");
  EXPECT_EQ(Main::Window::CurrentWindow(), popUp);
  // Both rewards are already in the player's money while the first pop-up is still open: paying
  // does not wait for the windows.
  const auto rewards = game.database.Find<Meta::RewardTable>("meta/RewardTable")->GetDictionary();
  EXPECT_FLOAT_EQ(game.Money(),
                  before + rewards.at("THREE_STARS_BONUS_LEVEL_COMPLETE") + rewards.at("BONUS_LEVEL_COMPLETE"));
  popUp->Close();
  // The same window object is used again with the next key, so `popUp` stays valid across the
  // close.
  game.Frames(6);
  EXPECT_EQ(popUp->ShownKey(), "BONUS_LEVEL_COMPLETE");
  EXPECT_EQ(Main::Window::CurrentWindow(), popUp);
  // Asking again while it shows adds no second listener: one close shows the next once.
  auto* controller = game.world.FindObjectOfType<Meta::AchievementWindowsController>();
  std::deque<std::string> none;
  controller->ShowAchievements(none, 3);
  popUp->Close();
  game.Frames(12);
  auto* winMenu = game.world.FindObjectOfType<Level::WinMenu>();
  ASSERT_NE(winMenu, nullptr);
  EXPECT_EQ(Main::Window::CurrentWindow(), winMenu);
  // When the queue is done nothing may be left over. The close handler is static, so a listener
  // that stayed on it would still be there for whatever runs next in this process.
  EXPECT_TRUE(popUp->ShownKey().empty());
  EXPECT_FALSE(controller->Showing());
  EXPECT_EQ(Meta::AchievementWindow::CloseHandler().Count(), 0);
}

}  // namespace

namespace {

// Runs the same sequence on the game's own bonus level, with no test assets or objects added, so
// its real counter, pop-up and record time are used.
TEST(AchievementCounterTest, TheShippedBonusLevelShowsItsAchievementsBeforeItsWinWindow) {
  storytest::StoryWorld game(false);
  ASSERT_TRUE(game.Build("Bonus Level 1"));
  game.CloseBriefing();
  game.Player()->GetLevelResult("Bonus Level 1").SetComplete(true);
  game.Player()->GetLevelResult("Bonus Level 1").SetStarsCount(3);
  Level::KestraLevel::LevelCompletedHandler.Raise(3);
  game.Frames(6);
  auto* popUp = game.world.FindObjectOfType<Meta::AchievementWindow>();
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(Main::Window::CurrentWindow(), popUp);
  EXPECT_EQ(popUp->ShownKey(), "THREE_STARS_BONUS_LEVEL_COMPLETE");
  // Pictures are taken only when the environment variable names a folder; an ordinary run skips
  // this block.
  if (const char* folder = std::getenv("KESTRA_STORY_SCREENSHOTS")) {
    std::string error;
    EXPECT_TRUE(game.backend.RequestScreenshot(std::filesystem::path(folder) / "bonus-achievement.png", 1, error)) << error;
    // These frames run before the first close, while the pop-up is still the current window.
    game.Frames(2);
  }
  // Played at once, faster than its record time: three achievements, one pop-up each, in order.
  std::vector<std::string> shown{popUp->ShownKey()};
  // Two closes after the first key give three keys in all. The third pop-up is still open when the
  // loop ends, which is why the win menu must not be current yet.
  for (int i = 0; i < 2; ++i) {
    popUp->Close();
    game.Frames(6);
    shown.push_back(popUp->ShownKey());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"THREE_STARS_BONUS_LEVEL_COMPLETE", "BONUS_LEVEL_COMPLETE",
                                             "DEVELOPER_RECORD_BONUS"}));
  EXPECT_NE(Main::Window::CurrentWindow(), game.world.FindObjectOfType<Level::WinMenu>());
  popUp->Close();
  game.Frames(12);
  EXPECT_EQ(Main::Window::CurrentWindow(), game.world.FindObjectOfType<Level::WinMenu>());
  EXPECT_EQ(game.Player()->GetAchievementsCount(), 3);
}

}  // namespace
