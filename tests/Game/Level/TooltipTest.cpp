/*
 * Checks what the tooltip says, when it appears and goes, and where its box stands and how large
 * it is. Each test builds a small level from the JSON texts below; Start then fetches the tooltip,
 * gives it three backgrounds and runs until play opens. From there a test either calls Show and
 * Hide directly or dispatches mouse and level events that the tooltip listens to. Time moves on
 * only through Frames, a tenth of a second each, so timed messages are measured in frames. Paths
 * and settings are global, so the fixture points them at a temporary folder and puts them back
 * after each test.
 */
#include "Game/Level/Tooltip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Level/GameLevelWorld.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/Paths.h"
#include "engine/Settings.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::Tooltip;
using Vantor::Common::Events::EventManager;
using Vantor::Game::Level::LevelMouseEvent;
using Vantor::Game::Level::LevelMouseEventType;
using Vantor::Game::LevelObject::LevelObject;
using Vantor::Game::TaskManagement::Task;

// The level holds 2 wood, no stone and one porter. Keys have no table here, so every text shows its
// key: "task_build" and the rest stand for the translated titles.
const char* kTooltipAssets = R"([
  {"id": "resources/Wood", "type": "Resource", "name": "Wood"},
  {"id": "resources/Stone", "type": "Resource", "name": "Stone"},
  {"id": "resources/Porter", "type": "WorkerResource", "name": "Porter"},
  {"id": "tasks/Build", "type": "Task", "name": "Build", "taskDescription": "task_build",
   "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}, {"resource": "resources/Wood", "resourceCount": 3}]},
  {"id": "tasks/Crew", "type": "Task", "name": "Crew", "taskDescription": "task_crew",
   "taskCostsNew": [{"resource": "resources/Wood", "resourceCount": 1}, {"resource": "resources/Porter", "resourceCount": 2},
                    {"resource": "resources/Stone", "resourceCount": 2}]},
  {"id": "tasks/Open", "type": "Task", "name": "Open", "taskDescription": "task_open",
   "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}]},
  {"id": "tasks/Plain", "type": "Task", "name": "Plain"},
  {"id": "tasks/TwoLines", "type": "Task", "name": "TwoLines", "taskDescription": "first\\nsecond"},
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "triggers/WorkDone", "type": "WorkComponentTrigger", "eventType": "WorkComplete", "targetType": "TriggerOwner",
   "workProgress": {"comparsionType": "MoreOrEqual", "value": 1}},
  {"id": "levels/Normal", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
   "levelEndTrigger": "triggers/Complete", "restrictedTasks": ["tasks/Open"],
   "onLevelResources": [{"resource": "resources/Wood", "count": 2}, {"resource": "resources/Porter", "count": 1}]},
  {"id": "levels/Bonus", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
   "levelEndTrigger": "triggers/Complete", "isBonus": true,
   "onLevelResources": [{"resource": "resources/Wood", "count": 2}, {"resource": "resources/Porter", "count": 1}]}
])";

// A camera; the tooltip and a map-like button in a screen canvas; a hut whose site yields 4 stone when built; a chest; a gate
// whose only task is restricted on the level and which has its own hover text; a yard with two
// tasks; a sign with a task that has no description, once with and once without a hover text.
const char* kObjects = R"(
  {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "Tooltip", "components": [{"type": "RectTransform", "sizeDelta": [200, 60]}, {"type": "Image"},
       {"type": "Tooltip", "chestTasks": ["tasks/Crew"]}], "children": [
      {"name": "Text", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         {"type": "Text"}]}]},
    {"name": "LevelButton", "components": [{"type": "RectTransform", "sizeDelta": [80, 80], "anchoredPosition": [300, 200]}]}]},
  {"name": "Hut", "position": [2, 0], "components": [
    {"type": "LevelObject", "currentStateName": "Site", "states": [
      {"name": "Site", "tasks": ["tasks/Build"], "stateTransitions": [
        {"trigger": "triggers/WorkDone", "states": [{"targetStateName": "Built"}]}]},
      {"name": "Built", "tasks": ["tasks/Crew"], "stateTransitions": [
        {"trigger": "triggers/WorkDone", "states": [{"targetStateName": "Manned"}]}]},
      {"name": "Manned"}]},
    {"type": "WorkComponent", "componentStates": [
      {"levelObjectStatesList": ["Built"], "workTime": 1,
       "resourceValuesForWorkers": [{"resourceValues": [{"resource": "resources/Stone", "count": 4},
                                                        {"resource": "resources/Wood", "count": 1.5}]}]},
      {"levelObjectStatesList": ["Manned"], "workTime": 1,
       "resourceValuesForWorkers": [{"resourceValues": [{"resource": "resources/Wood", "count": 1}]}]}]}]},
  {"name": "Gate", "components": [
    {"type": "LevelObject", "currentStateName": "Shut", "states": [{"name": "Shut", "tasks": ["tasks/Open"]}]},
    {"type": "TooltipComponent", "componentStates": [{"levelObjectStatesList": ["Shut"], "tooltipText": "gate_locked\\nlater"}]}]},
  {"name": "Yard", "components": [
    {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle", "tasks": ["tasks/Build", "tasks/Crew"]}]}]},
  {"name": "Sign", "components": [
    {"type": "LevelObject", "currentStateName": "Up", "states": [{"name": "Up", "tasks": ["tasks/Plain"]}]},
    {"type": "TooltipComponent", "componentStates": [{"levelObjectStatesList": ["Up"], "tooltipText": "sign_text"}]}]},
  {"name": "Post", "components": [
    {"type": "LevelObject", "currentStateName": "Up", "states": [{"name": "Up", "tasks": ["tasks/Plain"]}]}]})";

// The config is the asset id of a level config, "levels/Normal" or "levels/Bonus"; assets and
// objects are the same for both.
leveltest::LevelContent TooltipContent(const std::string& config) {
  leveltest::LevelContent content;
  content.assets = kTooltipAssets;
  content.objects = gameleveltest::LevelScene(config, kObjects);
  return content;
}

// The expected markup is spelled out here by hand, so the tests do not lean on the tooltip's own
// formatting.
std::string Tag(const std::string& name) { return "<sprite=\"" + name + "\" index=0>"; }
// The picture stands outside the colour, which covers the number alone. The amount is passed as
// text, so "1.5" and "4" are compared digit for digit.
std::string Amount(const std::string& name, const std::string& color, const std::string& amount) {
  return Tag(name) + "<color=#" + color + ">" + amount + "</color>";
}

// Colours without the hash sign, which Amount adds. Texts are compared exactly, so the case of the
// letters matters: the normal colour is in lower case, the other two are not.
const std::string kRed = "C81200";
const std::string kTooltipNormal = "45240c";
const std::string kGreen = "2B8E05";

// The backgrounds come from the render fixtures; the sizes expected in the background test are the
// pixel sizes of these pictures.
std::string Fixture(const std::string& file) { return std::string(KESTRA_FIXTURES_DIR) + "/render/content/sprites/" + file; }

// Holds the world of one test and the pictures the tooltip points to. No world exists until Start
// is called, so a test can also build one itself and stop before play opens.
class TooltipTest : public ::testing::Test {
 protected:
  // Backgrounds for one, two and three lines: 120 x 40, 320 x 60 and 80 x 80 pixels.
  // The settings live in a temporary file and there are no locale files: every text shows its key.
  TooltipTest()
      : one(Fixture("Button.svg")), two(Fixture("Ground.svg")), three(Fixture("Panel.svg")) {
    // Set in the constructor, before any test body builds a world, so nothing is read from the
    // real settings or locale files.
    engine::Paths::SetStreamingAssets(home.Path());
    engine::Settings::SetFilePath(home.Path() / "settings.json");
  }
  void TearDown() override {
    // The world goes first, while the paths still lead to the temporary folder. The overrides
    // outlive the fixture object, so without the next two lines a later test would inherit a path
    // to a deleted folder.
    game.reset();
    engine::Settings::SetFilePath({});
    engine::Paths::ResetOverrides();
  }

  // Leaves the level in play with the tooltip ready. Hover needs this state: before play opens it
  // shows nothing.
  void Start(const std::string& config = "levels/Normal") {
    game = std::make_unique<GameLevelWorld>(TooltipContent(config), 1);
    ASSERT_TRUE(game->Build());
    tooltip = Tooltip::ExistingInstance();
    ASSERT_NE(tooltip, nullptr);
    // The order is the number of lines: the first picture serves one line, the second two, the
    // third three. The tooltip is handed addresses, so the sprites must outlive it.
    tooltip->SetSprites({&one, &two, &three});
    // Play opens after one second of game time.
    game->RunUntilLevelTime(0.0f);
  }
  // Returns the object in the scene itself, so a test can compare its address with
  // CurrentLevelObject.
  LevelObject& Object(const std::string& name) {
    auto* object = game->ComponentOn<LevelObject>(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  // Gives the loaded asset, not a copy; the tests compare tasks by address.
  const Task& TaskNamed(const std::string& id) { return *game->Asset<Task>(id); }
  // Goes through the event manager, as the tooltip receives its mouse events in no other way here.
  // The tests check the box straight after this call, with no frame between, so the reaction has
  // to come within the dispatch.
  void Mouse(LevelMouseEventType type, const std::string& name) {
    EventManager::Instance()->DispatchEvent(LevelMouseEvent(type, &Object(name)));
  }

  // Declared first and therefore destroyed last, after the sprites and the world.
  testsupport::TempFolder home;
  engine::Sprite one;
  engine::Sprite two;
  engine::Sprite three;
  // Declared after the sprites, so even without TearDown the world would be destroyed before the
  // pictures its tooltip points to.
  std::unique_ptr<GameLevelWorld> game;
  // Belongs to the world in game and must not be used once that is reset.
  Tooltip* tooltip = nullptr;
};

TEST_F(TooltipTest, StartsHiddenAndFindsItsTextAndBackground) {
  Start();
  EXPECT_FALSE(tooltip->IsShown());
  EXPECT_FALSE(tooltip->isBonus);
  // The list holds pointers, so this compares identity: the entry must be the very task asset that
  // the level loaded.
  EXPECT_EQ(tooltip->ChestTasks(), std::vector<const Task*>{&TaskNamed("tasks/Crew")});
}

TEST_F(TooltipTest, TaskTextEndsTheTitleWithTheWorkerAndShowsCostsAndReward) {
  Start();
  // The reward belongs to the state the task leads to, not to the present one. Finished work takes
  // the hut from Site to Built, and the work listed for Built yields 4 stone and 1.5 wood.
  tooltip->Show(Object("Hut"), TaskNamed("tasks/Build"));
  // One porter (a picture after a space), 3 wood in red with 2 held, and the goods of the built
  // hut's work in green, a fraction kept as it is.
  EXPECT_EQ(tooltip->ShownText(), "task_build " + Tag("Porter") + "\n" + Amount("Wood", kRed, "3") + "\n+" +
                                      Amount("Stone", kGreen, "4") + Amount("Wood", kGreen, "1.5"));
  EXPECT_TRUE(tooltip->IsShown());
  // A task text shown without a time has no hide pending and stays until something hides it.
  EXPECT_FALSE(tooltip->HidePending());
  EXPECT_EQ(tooltip->CurrentLevelObject(), &Object("Hut"));
  EXPECT_EQ(tooltip->CurrentTask(), &TaskNamed("tasks/Build"));
}

TEST_F(TooltipTest, BonusLevelUsesTheSecondSetOfWorkerPictures) {
  Start("levels/Bonus");
  EXPECT_TRUE(tooltip->isBonus);
  tooltip->Show(Object("Hut"), TaskNamed("tasks/Build"));
  // Searching backwards from position 0 tests whether the text starts with this title. The
  // picture's name is the worker's name with a B added; the costs and the reward are left
  // unchecked here.
  EXPECT_EQ(tooltip->ShownText().rfind("task_build " + Tag("PorterB") + "\n", 0), 0u) << tooltip->ShownText();
}

TEST_F(TooltipTest, SeveralWorkersGetTheirOwnLineAndAChestTaskHidesItsReward) {
  Start();
  // The state is set directly, with no work done, so the resources are still those the level began
  // with: 2 wood, no stone, one porter.
  Object("Hut").SetCurrentStateName("Built");
  // Crew lists its wood before its porters, yet the workers' line comes first. Its work would lead
  // to Manned, which yields 1 wood, but the tooltip has Crew among its chest tasks and writes
  // question marks instead.
  tooltip->Show(Object("Hut"), TaskNamed("tasks/Crew"));
  // Two porters with one held: a line of their own in red; 1 wood of 2 held in the normal colour;
  // the reward of a chest task is a secret.
  EXPECT_EQ(tooltip->ShownText(), "task_crew\n" + Amount("Porter", kRed, "2") + "\n" + Amount("Wood", kTooltipNormal, "1") +
                                      Amount("Stone", kRed, "2") + "\n???");
}

TEST_F(TooltipTest, TitleFallsBackToTheHoverTextThenTheTaskName) {
  Start();
  struct Case {
    std::string object;
    std::string task;
    std::string text;
  };
  // Plain has no description, so the sign falls back to its own hover text, and the post, which
  // has none, to the task's name. None of these tasks has a cost or a reward, so the title must
  // stand without a trailing line break.
  const Case cases[] = {
      {"Sign", "tasks/Plain", "sign_text"},
      {"Post", "tasks/Plain", "Plain"},
      // Backslash-n in a title is a line break.
      {"Post", "tasks/TwoLines", "first\nsecond"},
  };
  for (const Case& c : cases) {
    tooltip->Show(Object(c.object), TaskNamed(c.task));
    EXPECT_EQ(tooltip->ShownText(), c.text) << c.object << " " << c.task;
  }
}

TEST_F(TooltipTest, NoResourcesShowsTheMissingAmountsForOneSecond) {
  Start();
  // The last argument asks for the shortage instead of the costs: each amount is the cost less
  // what is held, and resources with enough in stock drop out.
  tooltip->Show(Object("Yard"), TaskNamed("tasks/Crew"), true);
  // One of two porters and both stones are missing; the wood is there and not named.
  EXPECT_EQ(tooltip->ShownText(), "no_resources\n" + Amount("Porter", kRed, "1") + "\n" + Amount("Stone", kRed, "2"));
  EXPECT_TRUE(tooltip->HidePending());

  // Replaces a message that is still waiting to hide. Wood shows as 1 here, where the ordinary
  // text of the same task shows the full 3.
  tooltip->Show(Object("Yard"), TaskNamed("tasks/Build"), true);
  // The one porter is there and not named either: only the missing 1 of 3 wood follows the message.
  EXPECT_EQ(tooltip->ShownText(), "no_resources\n" + Amount("Wood", kRed, "1"));
}

TEST_F(TooltipTest, TimedMessageIgnoresHideUntilItsTimeIsUp) {
  Start();
  tooltip->Show(Object("Yard"), TaskNamed("tasks/Build"), true);
  // Neither a direct Hide nor the mouse leaving the object may cut the message short.
  tooltip->Hide();
  Mouse(LevelMouseEventType::MouseOut, "Yard");
  EXPECT_TRUE(tooltip->IsShown());
  // The message lasts ten frames. After 5 frames, 0.5 s, it is still up; after 7 more, 1.2 s in
  // all, it is gone, and neither check falls on the exact moment.
  game->Frames(5);
  EXPECT_TRUE(tooltip->IsShown());
  game->Frames(7);
  EXPECT_FALSE(tooltip->IsShown());
  EXPECT_FALSE(tooltip->HidePending());
  // Hiding also lets go of the object the box was shown for.
  EXPECT_EQ(tooltip->CurrentLevelObject(), nullptr);
}

TEST_F(TooltipTest, ForceHideAndANewShowEndThePendingHide) {
  Start();
  tooltip->Show(Object("Yard"), TaskNamed("tasks/Build"), true);
  // A task text without a time takes over from the timed message. The Hide below then works at
  // once, which it would not if the old pending hide were still in force.
  tooltip->Show(Object("Hut"), TaskNamed("tasks/Build"));
  EXPECT_FALSE(tooltip->HidePending());
  tooltip->Hide();
  EXPECT_FALSE(tooltip->IsShown());

  tooltip->Show(Object("Yard"), TaskNamed("tasks/Build"), true);
  // Unlike Hide, this closes the box even during a timed message, and it drops the pending hide
  // too.
  tooltip->ForceHide();
  EXPECT_FALSE(tooltip->IsShown());
  EXPECT_FALSE(tooltip->HidePending());
}

TEST_F(TooltipTest, BackgroundFollowsTheNumberOfLinesAndStopsAtTheLast) {
  Start();
  struct Case {
    std::string text;
    const engine::Sprite* background;
    engine::Vector2 size;
  };
  // The picture's index is the number of lines less one, held at the last: six lines would ask for
  // index 5 and get index 2, the third picture.
  const Case cases[] = {
      {"one", &one, {120, 40}},
      {"one\ntwo", &two, {320, 60}},
      {"one\ntwo\nthree", &three, {80, 80}},
      // More lines than pictures (a long translation): the largest picture.
      {"1\n2\n3\n4\n5\n6", &three, {80, 80}},
  };
  for (const Case& c : cases) {
    tooltip->Show(Object("Post"), c.text);
    EXPECT_EQ(tooltip->BackgroundSprite(), c.background) << c.text;
    // The scene gives the box 200 x 60, which matches none of the cases, so the size must have
    // come from the picture.
    const engine::Vector2 size = game->ComponentOn<engine::ui::RectTransform>("Tooltip")->Size();
    EXPECT_FLOAT_EQ(size.x, c.size.x) << c.text;
    EXPECT_FLOAT_EQ(size.y, c.size.y) << c.text;
  }
  // With no pictures at all there is no last one to fall back on; the text must still be set.
  tooltip->SetSprites({});
  tooltip->Show(Object("Post"), "no pictures\nat all");
  EXPECT_EQ(tooltip->ShownText(), "no pictures\nat all");
}

TEST_F(TooltipTest, RefreshOnlyChangesTheTextOfAHiddenBox) {
  Start();
  // The final argument only refreshes the text. The box stays hidden, and the 3 s passed with it
  // must not start a pending hide.
  tooltip->Show(Object("Post"), "quiet", nullptr, 3.0f, true);
  EXPECT_EQ(tooltip->ShownText(), "quiet");
  EXPECT_FALSE(tooltip->IsShown());
  EXPECT_FALSE(tooltip->HidePending());
}

TEST_F(TooltipTest, BoxIsPlacedAtTheEndOfTheFrameInsideItsParent) {
  Start();
  tooltip->Show(Object("Hut"), "over the hut");
  // Show does not settle the position; the box is placed when the frame ends, so the rectangles
  // are read only after one.
  game->Frames(1);
  auto* rect = game->ComponentOn<engine::ui::RectTransform>("Tooltip");
  const engine::Rect parent = rect->ParentRect()->LocalRect();
  const engine::Rect own = rect->LocalRect();
  // A margin of 100 on both sides and a one-line box of 120 x 40 need 320 by 240. In a smaller
  // parent the bounds below could contradict each other.
  ASSERT_GT(parent.width, 400.0f);
  ASSERT_GT(parent.height, 400.0f);
  const engine::Vector3 local = rect->GetSceneObject().GetTransform().LocalPosition();
  // The rectangle's corners are relative to the pivot, so adding the local position gives the
  // box's edges in the parent's space. Each edge keeps 100 from the parent's, with a thousandth
  // allowed for rounding.
  EXPECT_GE(local.x + own.Min().x, parent.Min().x + 100.0f - 1e-3f);
  EXPECT_LE(local.x + own.Max().x, parent.Max().x - 100.0f + 1e-3f);
  EXPECT_GE(local.y + own.Min().y, parent.Min().y + 100.0f - 1e-3f);
  EXPECT_LE(local.y + own.Max().y, parent.Max().y - 100.0f + 1e-3f);
}

TEST_F(TooltipTest, TextOfNoObjectShowsOverItsAnchor) {
  Start();
  // Without a level object the box needs something else to stand over, here the hut's transform.
  // The time of 2 s makes the hide pending.
  tooltip->Show(nullptr, "Wood", &Object("Hut").GetSceneObject().GetTransform(), 2.0f);
  game->Frames(1);
  EXPECT_TRUE(tooltip->IsShown());
  EXPECT_EQ(tooltip->ShownText(), "Wood");
  EXPECT_EQ(tooltip->CurrentLevelObject(), nullptr);
  EXPECT_TRUE(tooltip->HidePending());
  // With no object, no anchor and no time the text still shows, and the pending hide of the
  // previous call is dropped.
  tooltip->Show(nullptr, "nowhere");
  EXPECT_TRUE(tooltip->IsShown());
  EXPECT_FALSE(tooltip->HidePending());
}

TEST_F(TooltipTest, HoverShowsTheOneTaskOfAnObject) {
  Start();
  // In its Site state the hut offers a single task, so hovering can tell which one to describe.
  Mouse(LevelMouseEventType::MouseOver, "Hut");
  EXPECT_TRUE(tooltip->IsShown());
  EXPECT_EQ(tooltip->CurrentTask(), &TaskNamed("tasks/Build"));
  // Releasing the button leaves the box alone; pressing it hides the box. The hover after that
  // brings it back so that leaving the object can be tried on its own.
  Mouse(LevelMouseEventType::MouseUp, "Hut");
  EXPECT_TRUE(tooltip->IsShown());
  Mouse(LevelMouseEventType::MouseDown, "Hut");
  EXPECT_FALSE(tooltip->IsShown());
  Mouse(LevelMouseEventType::MouseOver, "Hut");
  Mouse(LevelMouseEventType::MouseOut, "Hut");
  EXPECT_FALSE(tooltip->IsShown());
}

TEST_F(TooltipTest, HoverOnARestrictedTaskShowsTheObjectsOwnText) {
  Start();
  // The level config restricts the gate's only task, so its title and cost are passed over for the
  // gate's hover text. The backslash-n becomes a line break here as it does in titles.
  Mouse(LevelMouseEventType::MouseOver, "Gate");
  EXPECT_TRUE(tooltip->IsShown());
  EXPECT_EQ(tooltip->ShownText(), "gate_locked\nlater");
  EXPECT_FALSE(tooltip->HidePending());
}

TEST_F(TooltipTest, HoverOnSeveralTasksShowsNothing) {
  Start();
  // The yard offers two tasks and has no hover text, so there is neither a single task to describe
  // nor a text to fall back on.
  Mouse(LevelMouseEventType::MouseOver, "Yard");
  EXPECT_FALSE(tooltip->IsShown());
}

TEST_F(TooltipTest, HoverBeforePlayOpensShowsNothing) {
  // Repeats the first half of Start by hand, because Start itself would run on until play has
  // opened.
  game = std::make_unique<GameLevelWorld>(TooltipContent("levels/Normal"), 1);
  ASSERT_TRUE(game->Build());
  tooltip = Tooltip::ExistingInstance();
  ASSERT_NE(tooltip, nullptr);
  Mouse(LevelMouseEventType::MouseOver, "Hut");
  EXPECT_FALSE(tooltip->IsShown());
}

TEST_F(TooltipTest, LevelCompleteHidesTheBox) {
  Start();
  // A hover text has no time limit and no frame passes here, so only the event can have closed the
  // box.
  Mouse(LevelMouseEventType::MouseOver, "Hut");
  EventManager::Instance()->DispatchEvent(Vantor::Game::Level::LevelEvent(Vantor::Game::Level::LevelEventType::LevelComplete));
  EXPECT_FALSE(tooltip->IsShown());
}

TEST_F(TooltipTest, MapDescriptionStandsOverItsButton) {
  Start();
  engine::SceneObject& button = *game->world.Find("LevelButton");
  tooltip->Show("map_level", "Level 3", button);
  // On the same screen canvas: a unit above the button's pivot, in pixels, and not moved after.
  game->Frames(1);
  const engine::Vector3 box = game->world.Find("Tooltip")->GetTransform().Position();
  const engine::Vector3 pivot = button.GetTransform().Position();
  EXPECT_NEAR(box.x, pivot.x, 1e-3f);
  EXPECT_NEAR(box.y, pivot.y + 1.0f, 1e-3f);
  // Only the number is taken from the level's name: "Level 3" adds a 3 to the description and the
  // word is dropped.
  EXPECT_EQ(tooltip->ShownText(), "map_level 3");
}

TEST_F(TooltipTest, MapDescriptionsShowForTheirTimes) {
  Start();
  // Serves as the thing the description stands over, which need not be a button on the canvas.
  engine::SceneObject& hut = Object("Hut").GetSceneObject();
  struct Case {
    std::function<void()> show;
    std::string text;
    int framesShown;  // of a tenth of a second each
  };
  // Over an object a description lasts 100 frames, 10 s; without one it lasts 10 frames, 1 s. A
  // name without digits, such as "Bonus", counts as number 0.
  const Case cases[] = {
      {[&] { tooltip->Show("map_level", hut); }, "map_level", 100},
      {[&] { tooltip->Show("map_level", "Level 12", hut); }, "map_level 12", 100},
      {[&] { tooltip->Show("map_level", "Bonus", hut); }, "map_level 0", 100},
      {[&] { tooltip->Show("meta_item"); }, "meta_item", 10},
  };
  for (const Case& c : cases) {
    c.show();
    EXPECT_EQ(tooltip->ShownText(), c.text);
    EXPECT_TRUE(tooltip->IsShown());
    EXPECT_TRUE(tooltip->HidePending());
    // All these texts are timed, so this Hide must have no effect.
    tooltip->Hide();
    // Looks two frames before the end and two after, which leaves room for rounding in the summed
    // time. For 100 frames that is 98 and then 102, for 10 it is 8 and 12.
    game->Frames(c.framesShown - 2);
    EXPECT_TRUE(tooltip->IsShown()) << c.text;
    game->Frames(4);
    EXPECT_FALSE(tooltip->IsShown()) << c.text;
  }
}

}  // namespace
