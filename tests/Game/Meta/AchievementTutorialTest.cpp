// The quests' tutorial on the map, its speech bubble, and the achievement list keeping the rating
// prompt off the screen, on a map scene of their own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Map/Map.h"
#include "Game/Meta/AchievementList.h"
#include "Game/Meta/AchievementTutorial.h"
#include "Game/Meta/DialogWindow.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/SceneLookups.h"
#include "support/TempFolder.h"

namespace {

// The quest's achievement is the same one that Visit completes for `opened`, and the two strings
// must stay equal for the tutorial to start.
const char* kAchievementTutorialAssets = R"([
  {"id": "resources/Money", "type": "Resource", "name": "Money", "persistent": true},
  {"id": "meta/Quest", "type": "QuestTable", "questName": "quest_lodge", "achievements": ["BONUS_LEVEL_COMPLETE"],
   "moneyResource": "resources/Money", "targetCount": [5], "reward": [50]}])";

// References have the form "#id/Component" or "#id" for the object, so renaming an id means
// changing its references too. The order of `arrows` is the order of the steps: step 1 shows
// "#a1". The list starts inactive, and the rating prompt has a Canvas of its own that can be
// switched off separately.
const char* kAchievementTutorialScene = R"([
  {"id": "lvl", "name": "Level button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "LevelButton", "activeAfterLevel": "Test", "levelScene": "Test"}]},
  {"id": "map", "name": "World map", "components": [{"type": "Map", "levelButtons": ["#lvl/LevelButton"],
    "selectedLevelImage": "#lvl/Image"}]},
  {"id": "cups", "name": "Cups", "components": [{"type": "RectTransform"}]},
  {"id": "a0", "name": "Arrow 0", "components": [{"type": "RectTransform"}]},
  {"id": "a1", "name": "Arrow 1", "components": [{"type": "RectTransform"}]},
  {"id": "a2", "name": "Arrow 2", "components": [{"type": "RectTransform"}]},
  {"id": "bubble", "name": "Bubble", "components": [{"type": "RectTransform"}, {"type": "DialogWindow", "textLabel": "#bubbleText/Text"}],
   "children": [{"id": "bubbleText", "name": "Bubble text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"id": "tutorial", "name": "Quests tutorial", "components": [{"type": "AchievementTutorial", "firstQuest": "meta/Quest",
    "questButton": "#cups", "dialogWindow": "#bubble/DialogWindow", "arrows": ["#a0", "#a1", "#a2"]}]},
  {"id": "rateUs", "name": "Rate us", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "RateUsWindow"}]},
  {"id": "list", "name": "List", "active": false, "components": [{"type": "RectTransform"},
    {"type": "AchievementList", "rateUsWindow": "#rateUs/RateUsWindow", "achievementLists": []}]}])";

class AchievementTutorialTest : public ::testing::Test {
 protected:
  // A map visit of a player at tutorial `tutorial` and quests-tutorial step `step`.
  void Visit(float tutorial, bool opened, int step) {
    // The old world must go first: its content folder is rewritten below, and make_unique would
    // otherwise construct the new world while the old one still exists.
    run.reset();
    leveltest::LevelContent content;
    content.assets = kAchievementTutorialAssets;
    content.objects = kAchievementTutorialScene;
    const std::filesystem::path folder = files.Path() / "content";
    content.WriteTo(folder);
    run = std::make_unique<gameleveltest::GameLevelWorld>(folder, 1, 0.05);
    // The profile is filled before Build so that the tutorial finds its state when the scene
    // starts. The step is written on each visit, so a test chooses where the tutorial resumes.
    run->Player()->SavePersistentResourceCount("tutorial", tutorial);
    run->Player()->SavePersistentResourceCount("AchievementTutorial", static_cast<float>(step));
    if (opened) run->Player()->CompleteAchievement("BONUS_LEVEL_COMPLETE");
    // A failure here ends Visit but not the test that called it.
    ASSERT_TRUE(run->Build()) << run->database.Errors().Text();
    run->Frames(4);
  }
  // Reads the object's own active flag, whatever its parents are. The name has to exist in the
  // scene, as the lookup result is used unchecked.
  bool Shown(const std::string& name) const { return testsupport::FindAny(run->world, name)->ActiveSelf(); }
  std::string Bubble() const {
    return testsupport::ComponentOnAny<engine::ui::Text>(run->world, "Bubble text")->GetText();
  }
  Meta::AchievementTutorial& Tutorial() const {
    return *testsupport::ComponentOnAny<Meta::AchievementTutorial>(run->world, "Quests tutorial");
  }
  bool Locked() const { return testsupport::ComponentOnAny<::Map::Map>(run->world, "World map")->Locked(); }
  // Progress is kept as a persistent resource with a float count, hence the cast.
  int StoredStep() const { return static_cast<int>(run->Player()->GetPersistentResourceCount("AchievementTutorial")); }

  // Declared before `run` so that it is destroyed after it: members go in reverse order, and the
  // world is gone before its folder.
  testsupport::TempFolder files;
  std::unique_ptr<gameleveltest::GameLevelWorld> run;
};

TEST_F(AchievementTutorialTest, TheFirstWonAchievementPointsAtTheQuestAndEachTargetMovesItOn) {
  Visit(1, true, 0);
  EXPECT_TRUE(Shown("Arrow 0"));
  EXPECT_FALSE(Shown("Arrow 1"));
  EXPECT_TRUE(Shown("Bubble"));
  EXPECT_EQ(Bubble(), "buildings_t1");
  EXPECT_TRUE(Locked());
  // Only the target of the current step counts.
  Tutorial().ClickOnTarget(1);
  EXPECT_EQ(Tutorial().Step(), 0);
  // A click on the bubble itself does not dismiss it; the step ends with its target.
  Tutorial().ClickOnDialog();
  EXPECT_TRUE(Shown("Bubble"));
  // The right target hides the arrow and bubble, unlocks the map and stores step 1 for the next
  // visit.
  Tutorial().ClickOnTarget(0);
  EXPECT_FALSE(Shown("Arrow 0"));
  EXPECT_FALSE(Shown("Bubble"));
  EXPECT_FALSE(Locked());
  EXPECT_EQ(StoredStep(), 1);

  // The next visit goes on at the cup, then points on at once.
  Visit(1, true, 1);
  EXPECT_TRUE(Shown("Arrow 1"));
  EXPECT_EQ(Bubble(), "buildings_t2");
  // Unlike the first step, this one leads on within the same visit: the next arrow and text appear
  // and the map stays locked.
  Tutorial().ClickOnTarget(1);
  EXPECT_FALSE(Shown("Arrow 1"));
  EXPECT_TRUE(Shown("Arrow 2"));
  EXPECT_EQ(Bubble(), "buildings_t3");
  EXPECT_TRUE(Locked());
  Tutorial().ClickOnTarget(2);
  EXPECT_FALSE(Shown("Arrow 2"));
  EXPECT_FALSE(Shown("Bubble"));
  EXPECT_FALSE(Locked());
  // Three arrows make steps 0 to 2, so a stored 3 means finished.
  EXPECT_EQ(StoredStep(), 3);

  // Done: nothing shows again.
  Visit(1, true, 3);
  EXPECT_FALSE(Shown("Arrow 0") || Shown("Arrow 1") || Shown("Arrow 2") || Shown("Bubble"));
}

TEST_F(AchievementTutorialTest, NothingShowsWithTutorialsOffOrBeforeTheQuestsAchievement) {
  struct Case {
    float tutorial;
    bool opened;
  };
  // One case turns tutorials off with the achievement won, the other leaves them on without it, so
  // each condition is tested alone.
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.tutorial);
    Visit(c.tutorial, c.opened, 0);
    EXPECT_FALSE(Shown("Arrow 0"));
    EXPECT_FALSE(Shown("Bubble"));
    EXPECT_FALSE(Locked());
    // This says something only for the case with tutorials off, where IsEnable must be false; with
    // tutorials on it passes whatever IsEnable returns.
    EXPECT_FALSE(Tutorial().IsEnable() && c.tutorial == 0);
    // A click on the first target must not advance a tutorial that never started.
    Tutorial().ClickOnTarget(0);
    EXPECT_EQ(StoredStep(), 0);
  }
}

TEST_F(AchievementTutorialTest, TheAchievementListKeepsTheRatingPromptOffTheScreenWhileOpen) {
  Visit(0, false, 0);
  auto* list = testsupport::ComponentOnAny<Meta::AchievementList>(run->world, "List");
  auto* canvas = testsupport::ComponentOnAny<engine::ui::Canvas>(run->world, "Rate us");
  // Checked first, since otherwise a canvas that was off from the start would pass the check after
  // Show.
  ASSERT_TRUE(canvas->Enabled());
  list->Show({Meta::Achievements::BONUS_LEVEL_COMPLETE});
  EXPECT_TRUE(Shown("List"));
  EXPECT_FALSE(canvas->Enabled());
  list->Close();
  EXPECT_FALSE(Shown("List"));
  EXPECT_TRUE(canvas->Enabled());
}

TEST_F(AchievementTutorialTest, TheBubbleShowsItsTextAndCloses) {
  // With tutorials off the bubble is left to this test, and no tutorial step fills it.
  Visit(0, false, 0);
  auto* bubble = testsupport::ComponentOnAny<Meta::DialogWindow>(run->world, "Bubble");
  bubble->Show("Hello");
  EXPECT_TRUE(Shown("Bubble"));
  EXPECT_EQ(Bubble(), "Hello");
  bubble->Close();
  EXPECT_FALSE(Shown("Bubble"));
}

}  // namespace
