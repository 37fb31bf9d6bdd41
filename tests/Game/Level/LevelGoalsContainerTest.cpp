/*
 * Checks the level's goal list from the goals' progress through to the text, tick, animator flag
 * and chime of each line. Most tests run the small HUD scene at 60 frames a second, order tasks as
 * a click would and read the lines back from the container. The last one loads shipped levels and
 * measures the laid-out rectangles instead.
 */
#include "Game/Level/LevelGoalsContainer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/HudWorld.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/LevelGoalUI.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"

namespace {

using hudtest::HudWorld;
using Level::LevelGoalsContainer;
using Level::LevelGoalUI;

// Asks the container for its lines on each call, so the result shows the texts of the current
// frame in the container's order. The scene must hold an object named Goals with that component.
std::vector<std::string> Texts(const HudWorld& hud) {
  std::vector<std::string> texts;
  for (LevelGoalUI* line : hud.ComponentOn<LevelGoalsContainer>("Goals")->Lines()) texts.push_back(line->Text());
  return texts;
}

TEST(LevelGoalsContainerTest, OneLinePerGoalWithItsCountOnTheBackgroundForSeveral) {
  HudWorld hud;
  // Goals that count show progress and target, so the stone goal begins at 5 of 9; the shrine goal
  // has no count to show.
  EXPECT_EQ(Texts(hud), (std::vector<std::string>{"hud_goal_tasks (0/3)", "hud_goal_stone (5/9)", "hud_goal_shrine"}));
  EXPECT_TRUE(hud.Object("SeveralGoals")->ActiveSelf());
  EXPECT_FALSE(hud.Object("OneGoal")->ActiveSelf());
  // The lines sit in the list's container, in goal order.
  const auto lines = hud.ComponentOn<LevelGoalsContainer>("Goals")->Lines();
  ASSERT_EQ(lines.size(), 3u);
  for (LevelGoalUI* line : lines) EXPECT_EQ(line->GetTransform().Parent(), &hud.Object("Lines")->GetTransform());
}

TEST(LevelGoalsContainerTest, TheLinesCountAsTheLevelGoesAndCompleteTheirGoals) {
  HudWorld hud;
  // An order that is refused returns null; without both tasks under way the counts below would not
  // be reached.
  ASSERT_NE(hud.Order("BuildMill", "Mill"), nullptr);
  ASSERT_NE(hud.Order("ClearTree", "Tree"), nullptr);
  auto* config = hud.GameLevel()->GameConfig();
  auto goals = config->WinConditions();
  ASSERT_EQ(goals.size(), 3u);
  // The final texts alone would not show that the line counts along the way, so the loop also
  // watches for the step in between.
  bool sawOneOfThree = false;
  // A line without a chime follows the first goal beside the list.
  auto* bare = hud.world.CreateObject("BareLine")->AddComponent<LevelGoalUI>();
  bare->SetLevelCondition(goals[0]);
  // Clears the warnings raised while the scene was built, so that the count at the end covers only
  // this run.
  engine::Log::ResetCounters();
  // Stops as soon as the first two goals are complete, or after 1800 frames, which are 30 s. The
  // shrine goal is left open on purpose as the contrast.
  for (int frame = 0; frame < 1800 && !(goals[0]->IsComplete() && goals[1]->IsComplete()); ++frame) {
    hud.Frames(1);
    sawOneOfThree = sawOneOfThree || Texts(hud)[0] == "hud_goal_tasks (1/3)";
  }
  EXPECT_TRUE(sawOneOfThree);
  EXPECT_EQ(Texts(hud), (std::vector<std::string>{"hud_goal_tasks (3/3)", "hud_goal_stone (9/9)", "hud_goal_shrine"}));
  // The two reached goals have their ticks; the shrine's does not.
  hud.Frames(2);
  const auto lines = hud.ComponentOn<LevelGoalsContainer>("Goals")->Lines();
  std::vector<bool> ticked;
  std::vector<bool> flagged;
  for (LevelGoalUI* line : lines) {
    ticked.push_back(line->GetSceneObject().FindChild("Tick")->ActiveSelf());
    // The tick object and the animator flag are gathered separately, as either could be set
    // without the other.
    flagged.push_back(line->GetSceneObject().GetComponent<engine::Animator>()->GetBool("GoalComplete"));
  }
  EXPECT_EQ(ticked, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(flagged, (std::vector<bool>{true, true, false}));
  // Each reached goal chimes once, on a channel of the audio manager; the line without a chime
  // says so instead.
  const auto* chime = hud.database.Find<Vantor::Common::Audio::AudioData>("sounds/TaskDone");
  ASSERT_NE(chime, nullptr);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(lines[i]->CompleteSoundsPlayed(), 1) << i;
    ASSERT_NE(lines[i]->CompleteSoundSource(), nullptr) << i;
    // Compares the objects that own the sources: the sound must play from the audio manager's
    // object and not from the line's own.
    EXPECT_EQ(&lines[i]->CompleteSoundSource()->GetSceneObject(),
              &Vantor::Common::Audio::AudioManager::ExistingInstance()->GetSceneObject());
  }
  EXPECT_EQ(lines[2]->CompleteSoundsPlayed(), 0);
  EXPECT_EQ(bare->CompleteSoundsPlayed(), 0);
  // Exactly one warning also proves that the two chiming lines raised none.
  EXPECT_EQ(engine::Log::WarningCount(), 1);
  EXPECT_EQ(engine::Log::LastWarning(), "Sound is null BareLine");
}

TEST(LevelGoalsContainerTest, ASingleGoalShowsOnTheSmallBackground) {
  // The edit swaps the level config's id in the scene text before loading, so the same scene runs
  // with a single goal.
  HudWorld hud("", 1, {R"("levelConfig": "levels/Hud")", R"("levelConfig": "levels/OneGoal")"});
  EXPECT_EQ(Texts(hud), std::vector<std::string>{"hud_goal_shrine"});
  EXPECT_TRUE(hud.Object("OneGoal")->ActiveSelf());
  EXPECT_FALSE(hud.Object("SeveralGoals")->ActiveSelf());
}

}  // namespace

namespace {

TEST(LevelGoalsContainerShippedTest, ThePanelGrowsToHoldEveryGoalLine) {
  const std::filesystem::path shipped = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";
  for (const char* scene : {"Level 1", "Level 8", "Level 10"}) {
    // Each scene gets a fresh world, so no state carries over from the level before.
    gameleveltest::GameLevelWorld run{shipped, 1, 1.0 / 60.0};
    ASSERT_TRUE(run.loaded && run.world.LoadSceneNow(scene));
    run.Frames(3);
    auto* goals = run.ComponentOn<LevelGoalsContainer>("Goals");
    ASSERT_NE(goals, nullptr);
    const engine::Rect panel = goals->GetSceneObject().GetComponent<engine::ui::RectTransform>()->WorldRect();
    // With no lines the loop below would pass without checking anything.
    ASSERT_FALSE(goals->Lines().empty());
    for (LevelGoalUI* line : goals->Lines()) {
      const engine::Rect box = line->GetSceneObject().GetComponent<engine::ui::RectTransform>()->WorldRect();
      // Only the vertical extent is compared, with half a unit allowed for rounding: a panel from
      // 100 to 300 accepts lines between 99.5 and 300.5.
      EXPECT_GE(box.y, panel.y - 0.5f) << scene << ": " << line->Text();
      EXPECT_LE(box.y + box.height, panel.y + panel.height + 0.5f) << scene << ": " << line->Text();
    }
  }
}

}  // namespace
