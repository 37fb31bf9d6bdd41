/*
 * Plays story levels through StoryWorld and checks how the briefing, the queued dialogs and the
 * window backdrop follow one another. Each test builds its own world and then opens or closes the
 * briefing; closing it brings up the first queued dialog. Hide closes the dialog on screen and
 * brings up the next, and the level is held until the queue is empty. Dialog events travel over
 * the shared event manager, where a recorder collects them in order. A small five-goal fixture
 * level serves all the tests but one, which plays the shipped Level 4.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Game/Level/BriefingGoal.h"
#include "Game/Level/Dialogs/DialogEvent.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Main/IWindowBackdrop.h"
#include "Vantor/Common/Events/EventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "../StoryWorld.h"

namespace {

using Level::Dialogs::DialogEvent;
using Level::Dialogs::DialogEventType;
using Vantor::Common::Events::EventManager;

// Every dialog event, in order, as (subtype, dialog number).
class DialogEvents {
 public:
  // The event manager is given this object's address, so the recorder must stay in place while it
  // listens; the destructor undoes the registration.
  DialogEvents() { EventManager::Instance()->AddEventListener<DialogEvent>(this, &DialogEvents::OnEvent); }
  ~DialogEvents() {
    // Asks for the existing manager only and accepts null, so that a recorder outliving the
    // manager has nothing to unregister from.
    if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<DialogEvent>(this, &DialogEvents::OnEvent);
  }
  // A copy would have an address the manager doesn't know: it would hear nothing, yet its
  // destructor would still try to unregister it.
  DialogEvents(const DialogEvents&) = delete;
  DialogEvents& operator=(const DialogEvents&) = delete;
  std::vector<std::pair<DialogEventType, int>> seen;

 private:
  void OnEvent(const DialogEvent& event) { seen.emplace_back(event.EventSubtype(), event.Target()); }
};

// A level of five goals (one counted three times) and three dialogs without triggers: two of
// default position, then one on the left.
const char* kDialogsAssets = R"(
  {"id": "test/End", "type": "LevelTrigger", "eventType": "LevelFailed"},
  {"id": "test/Once", "type": "LevelTrigger", "eventType": "LevelFailed"},
  {"id": "test/Thrice", "type": "LevelTrigger", "eventType": "LevelFailed", "neededCount": 3},
  {"id": "test/Level", "type": "KestraLevelConfig", "levelNum": "7", "threeStarsTime": 60, "twoStarsTime": 90,
   "oneStarTime": 120, "levelEndTrigger": "test/End",
   "winConditions": [{"trigger": "test/Once", "goalDescription": "goal_l1_clear_road"},
                     {"trigger": "test/Thrice", "goalDescription": "goal_l3_harvest_grain"},
                     {"trigger": "test/Once", "goalDescription": "goal_l1_build_shrine"},
                     {"trigger": "test/Once", "goalDescription": "goal_l1_build_shrine"},
                     {"trigger": "test/Once", "goalDescription": "goal_l1_build_shrine"}],
   "dialogs": [{"text": "dialog_l1_1"}, {"text": "dialog_l1_2"}, {"position": "Left", "text": "dialog_l4_1"}]})";
const char* kDialogsObjects = R"({"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": "test/Level"}]})";

// A portrait that isn't found and one that is inactive both count as not shown.
bool DialogsShown(engine::World& world, const std::string& name) {
  engine::SceneObject* object = world.Find(name);
  return object && object->ActiveInHierarchy();
}

TEST(DialogsUITest, QueuedDialogsShowOneAfterAnotherWithAlternatingPortraitsAndHoldTheLevel) {
  storytest::StoryWorld game(true, kDialogsAssets, kDialogsObjects);
  ASSERT_TRUE(game.Build("Test"));
  DialogEvents events;
  game.OpenBriefing();
  // Play has opened by now; the dialogs wait for the briefing.
  game.Frames(40);
  EXPECT_FALSE(game.Dialogs()->IsShowing());
  // The level has started behind the briefing, so the stop seen in the loop below comes from the
  // dialogs and not from a level that hasn't begun.
  ASSERT_TRUE(game.GameLevel()->Started());
  game.CloseBriefing();
  ASSERT_TRUE(game.Dialogs()->IsShowing());
  EXPECT_EQ(game.Dialogs()->QueuedCount(), 3u);

  // The first default dialog takes the left side, the second the right, the left one the left.
  const bool leftSide[] = {true, false, true};
  // Hide at the end of each pass brings up the next dialog at once: the following pass checks its
  // index and portrait without running a frame first.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(game.Dialogs()->DialogIndex(), i);
    EXPECT_EQ(DialogsShown(game.world, "LeftPortrait"), leftSide[i]);
    EXPECT_EQ(DialogsShown(game.world, "RightPortrait"), !leftSide[i]);
    EXPECT_FALSE(game.GameLevel()->Started());
    EXPECT_TRUE(game.GameLevel()->IgnoreMouse());
    // The flag alone could be false while the clock still ran, so ten frames are played and the
    // level time has to stay exactly where it was.
    const float time = game.GameLevel()->CurrentLevelTime();
    game.Frames(10);
    EXPECT_FLOAT_EQ(game.GameLevel()->CurrentLevelTime(), time);
    game.Dialogs()->Hide();
  }
  EXPECT_FALSE(game.Dialogs()->IsShowing());
  EXPECT_TRUE(game.Dialogs()->IsAllDialogsShown());
  EXPECT_FALSE(DialogsShown(game.world, "LeftPortrait"));
  EXPECT_FALSE(DialogsShown(game.world, "RightPortrait"));
  // A level without a click-to-start window plays on.
  EXPECT_TRUE(game.GameLevel()->Started());
  EXPECT_FALSE(game.GameLevel()->IgnoreMouse());
  // The pairs are strict: a dialog's Hide comes before the Show of the next, so a listener doesn't
  // see two dialogs open at once. The numbers are the dialogs' indices, counted from 0.
  const std::vector<std::pair<DialogEventType, int>> expected{
      {DialogEventType::Show, 0}, {DialogEventType::Hide, 0}, {DialogEventType::Show, 1},
      {DialogEventType::Hide, 1}, {DialogEventType::Show, 2}, {DialogEventType::Hide, 2}};
  EXPECT_EQ(events.seen, expected);

  // Closing with nothing on screen changes nothing.
  game.Dialogs()->Hide();
  EXPECT_EQ(events.seen.size(), expected.size());
  EXPECT_TRUE(game.GameLevel()->Started());
}

TEST(DialogsUITest, AClickOnTheDimmedScreenClosesTheDialogOnScreen) {
  storytest::StoryWorld game(true, kDialogsAssets, kDialogsObjects);
  ASSERT_TRUE(game.Build("Test"));
  game.CloseBriefing();
  ASSERT_EQ(game.Dialogs()->QueuedCount(), 3u);
  game.Frames(4);
  // The click goes through the input path, at a point on the dimmed screen, instead of calling
  // Hide. The queue still counts the dialog on screen, so closing the first of three leaves 2 and
  // moves the index to 1.
  game.Click({960.0f, 300.0f});
  EXPECT_EQ(game.Dialogs()->QueuedCount(), 2u);
  EXPECT_EQ(game.Dialogs()->DialogIndex(), 1);
}

TEST(DialogsUITest, TheBriefingShowsTheTitleAndTheGoalsItHasLinesFor) {
  storytest::StoryWorld game(true, kDialogsAssets, kDialogsObjects);
  ASSERT_TRUE(game.Build("Test"));
  Level::Briefing* briefing = game.OpenBriefing();
  ASSERT_NE(briefing, nullptr);
  ASSERT_EQ(Level::Briefing::CurrentWindow(), briefing);
  game.Frames(3);
  // Takes the first text found on the object or below it. The fallback text makes a missing object
  // or label show up as a readable mismatch instead of a null access.
  auto text = [&](const std::string& path) {
    engine::SceneObject* object = game.world.Find(path);
    auto* label = object ? object->GetComponentInChildren<engine::ui::Text>() : nullptr;
    return label ? label->GetText() : std::string("(none)");
  };
  // The only title on screen is the briefing's.
  EXPECT_EQ(text("Title"), "Level 7");
  // Passing true brings in inactive objects too. That is why five lines are found though only four
  // are shown, and why ActiveSelf has to be counted separately.
  const auto goals = game.world.FindObjectsOfType<Level::BriefingGoal>(true);
  int shown = 0;
  for (Level::BriefingGoal* goal : goals) shown += goal->GetSceneObject().ActiveSelf() ? 1 : 0;
  // Four goal lines for five goals, and no bonus task.
  EXPECT_EQ(goals.size(), 5u);
  EXPECT_EQ(shown, 4);
  auto* level = game.GameLevel();
  auto* config = level->GameConfig();
  EXPECT_EQ(Level::BriefingGoal::TextFor(config->Goals()[1]), "Harvest grain 3 times (0\u00A0/\u00A03)");
}

}  // namespace

namespace {

TEST(DialogsUITest, LevelFourTellsItsStoryWithTheHeroineAndTheElder) {
  storytest::StoryWorld game;
  ASSERT_TRUE(game.Build("Level 4"));
  game.CloseBriefing();
  ASSERT_EQ(game.Dialogs()->QueuedCount(), 2u);
  game.Frames(4);
  engine::SceneObject* left = game.world.Find("LeftPortrait");
  ASSERT_NE(left, nullptr);
  // Find doesn't return the right portrait while the left one speaks; after the first Hide it
  // does. The pointer therefore has to be fetched again at that point.
  EXPECT_EQ(game.world.Find("RightPortrait"), nullptr);
  const engine::Sprite* heroine = left->GetComponent<engine::ui::Image>()->GetSprite();
  // A picture is saved only when the environment variable names a folder; an ordinary run skips
  // this and writes nothing. The two frames that follow let the request be carried out.
  if (const char* folder = std::getenv("KESTRA_STORY_SCREENSHOTS")) {
    std::string error;
    EXPECT_TRUE(game.backend.RequestScreenshot(std::filesystem::path(folder) / "level4-dialog.png", 1, error)) << error;
    game.Frames(2);
  }
  game.Dialogs()->Hide();
  engine::SceneObject* right = game.world.Find("RightPortrait");
  ASSERT_NE(right, nullptr);
  // The second speaker must have a sprite of her or his own, so the comparison is with the one
  // kept from the left portrait.
  EXPECT_NE(right->GetComponent<engine::ui::Image>()->GetSprite(), heroine);
  game.Dialogs()->Hide();
  EXPECT_TRUE(game.Dialogs()->IsAllDialogsShown());
  EXPECT_TRUE(game.GameLevel()->Started());
}

}  // namespace

namespace {

// A scene backdrop that counts how often it was asked to go away.
class DialogsUITestBackdrop : public engine::Behaviour, public Main::IWindowBackdrop {
 public:
  void Hide() override { ++hidden; }
  int hidden = 0;
};

TEST(DialogsUITest, TheBackdropGoesWhenTheLastDialogCloses) {
  storytest::StoryWorld game(true, kDialogsAssets, kDialogsObjects);
  ASSERT_TRUE(game.Build("Test"));
  auto* backdrop = game.world.CreateObject("Backdrop")->AddComponent<DialogsUITestBackdrop>();
  game.CloseBriefing();
  ASSERT_EQ(game.Dialogs()->QueuedCount(), 3u);
  // Taken after the briefing has closed, since that may itself ask the backdrop to go. The checks
  // below count only what the dialogs add.
  const int before = backdrop->hidden;
  game.Dialogs()->Hide();
  game.Dialogs()->Hide();
  // Dialogs still to come keep the screen dimmed.
  EXPECT_EQ(backdrop->hidden, before);
  game.Dialogs()->Hide();
  EXPECT_EQ(backdrop->hidden, before + 1);
  // Closing with nothing on screen asks nothing more.
  game.Dialogs()->Hide();
  EXPECT_EQ(backdrop->hidden, before + 1);
}

}  // namespace
