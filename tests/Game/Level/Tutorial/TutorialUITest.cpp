#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Level/ContextMenu/ContextMenu.h"
#include "Game/Level/ContextMenu/ITutorialTaskLock.h"
#include "Game/Level/Tutorial/Tutorial.h"
#include "Game/Main/Options.h"
#include "Game/Presentation/MovableCamera.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/render/Camera.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "../StoryWorld.h"

namespace {

using Level::ContextMenu::ITutorialTaskLock;
using Vantor::Game::LevelObject::LevelObject;
using Vantor::Game::TaskManagement::Task;
using Vantor::Game::TaskManagement::TaskManager;

LevelObject* TutorialObjectNamed(engine::World& world, const std::string& name) {
  engine::SceneObject* object = world.Find(name);
  return object ? object->GetComponent<LevelObject>() : nullptr;
}

const Task* TutorialTaskNamed(engine::World& world, const std::string& object, const std::string& task) {
  LevelObject* levelObject = TutorialObjectNamed(world, object);
  if (!levelObject || !levelObject->CurrentState()) return nullptr;
  for (const Task* candidate : levelObject->CurrentState()->Tasks()) {
    if (candidate->Name() == task) return candidate;
  }
  return nullptr;
}

// Level 1 up to its first tutorial step: the briefing read and both dialogs closed.
void TutorialReachFirstStep(storytest::StoryWorld& game) {
  ASSERT_TRUE(game.Build("Level 1"));
  game.CloseBriefing();
  ASSERT_EQ(game.Dialogs()->QueuedCount(), 2u);
  game.Dialogs()->Hide();
  game.Dialogs()->Hide();
  game.Frames(2);
}

TEST(TutorialUITest, LevelOneTeachesStepByStepAndLocksTheTasksOfTheOpenStep) {
  storytest::StoryWorld game;
  TutorialReachFirstStep(game);
  Level::Tutorial::TutorialUI* tutorial = game.Tutorial();
  ASSERT_NE(tutorial->CurrentTutorial(), nullptr);
  EXPECT_EQ(tutorial->CurrentTutorial()->Text(), "tutorial_l1_camp");
  // The camp step only shows: it has a close button, one arrow over the camp and no lock.
  EXPECT_TRUE(tutorial->CloseButtonShown());
  ASSERT_EQ(tutorial->PointedObjects().size(), 1u);
  EXPECT_EQ(tutorial->PointedObjects()[0], TutorialObjectNamed(game.world, "Camp"));
  EXPECT_EQ(ITutorialTaskLock::Active(), nullptr);
  tutorial->HideTutorial();
  game.Frames(2);

  // The tree step allows only clearing the tree and has no close button.
  ASSERT_NE(tutorial->CurrentTutorial(), nullptr);
  EXPECT_EQ(tutorial->CurrentTutorial()->Text(), "tutorial_l1_tree");
  EXPECT_FALSE(tutorial->CloseButtonShown());
  const Task* clearTree = TutorialTaskNamed(game.world, "Fallen tree", "ClearTree");
  const Task* fetchWood = TutorialTaskNamed(game.world, "Camp", "FetchWood");
  ASSERT_NE(clearTree, nullptr);
  ASSERT_NE(fetchWood, nullptr);
  EXPECT_TRUE(ITutorialTaskLock::Allows(clearTree));
  EXPECT_FALSE(ITutorialTaskLock::Allows(fetchWood));
  EXPECT_EQ(tutorial->CreatedArrowCount(), 1u);

  // A click on the camp, whose tasks the step does not name, opens no menu and orders nothing.
  // The camp's middle, (-6.5, 1.35) in the world, is 650 pixels left of the screen's centre.
  game.Click({310.0f, 405.0f});
  EXPECT_FALSE(Level::ContextMenu::ContextMenu::ExistingInstance()->IsOpen());
  EXPECT_TRUE(TaskManager::Instance()->TasksQueue().empty());

  // Clearing the tree closes the step; the goals step opens on the same completion.
  auto* queued = TaskManager::Instance()->AddTask(TutorialObjectNamed(game.world, "Fallen tree"), clearTree);
  ASSERT_NE(queued, nullptr);
  TaskManager::Instance()->CompleteTask(*queued);
  game.Frames(2);
  ASSERT_NE(tutorial->CurrentTutorial(), nullptr);
  EXPECT_EQ(tutorial->CurrentTutorial()->Text(), "tutorial_l1_goals");
  EXPECT_EQ(tutorial->CreatedArrowCount(), 0u);
  EXPECT_EQ(ITutorialTaskLock::Active(), nullptr);
  EXPECT_TRUE(game.world.Find("ArrowGoals") != nullptr);
  tutorial->HideTutorial();
  EXPECT_EQ(tutorial->CurrentTutorial(), nullptr);
  EXPECT_EQ(game.world.Find("ArrowGoals"), nullptr);
}

TEST(TutorialUITest, WithTutorialsOffNoStepShowsAndNothingIsLocked) {
  storytest::StoryWorld game(false);
  TutorialReachFirstStep(game);
  EXPECT_FALSE(game.Tutorial()->IsOn());
  EXPECT_EQ(game.Tutorial()->CurrentTutorial(), nullptr);
  EXPECT_EQ(ITutorialTaskLock::Active(), nullptr);
  EXPECT_EQ(game.Tutorial()->CreatedArrowCount(), 0u);
}

TEST(TutorialUITest, SwitchingTutorialsOffInTheOptionsClosesTheOpenStepAndItsLock) {
  storytest::StoryWorld game;
  TutorialReachFirstStep(game);
  game.Tutorial()->HideTutorial();
  game.Frames(2);
  ASSERT_NE(ITutorialTaskLock::Active(), nullptr);
  Main::Options::TutorialChangeHandler().Raise(false);
  EXPECT_EQ(ITutorialTaskLock::Active(), nullptr);
  EXPECT_EQ(game.Tutorial()->CurrentTutorial(), nullptr);
  EXPECT_EQ(game.Tutorial()->CreatedArrowCount(), 0u);
}

}  // namespace

namespace {

// A step's arrows point at places of the start view: a zoomed and panned camera goes back there
// when the next step opens.
TEST(TutorialUITest, AStepOpeningPutsTheCameraBackToItsStartView) {
  storytest::StoryWorld game;
  TutorialReachFirstStep(game);
  auto* view = Presentation::MovableCamera::Find();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsInited());
  engine::Camera* camera = view->GetCamera();
  const float startSize = camera->OrthographicSize();
  const engine::Vector3 startPos = camera->GetTransform().Position();
  view->ZoomIn();
  view->MoveRight(1.0f);
  ASSERT_LT(camera->OrthographicSize(), startSize);
  game.Tutorial()->HideTutorial();
  game.Frames(2);
  ASSERT_NE(game.Tutorial()->CurrentTutorial(), nullptr);
  EXPECT_EQ(game.Tutorial()->CurrentTutorial()->Text(), "tutorial_l1_tree");
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), startSize);
  EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, startPos.x);
  EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, startPos.y);
}

}  // namespace

namespace {

// Where each mechanic of the campaign is first met, the step that teaches it: its text and the
// objects (by name) or HUD pointer it shows. Earlier steps of the level are closed by their button.
struct TutorialUITeachingCase {
  const char* scene;
  int stepsBefore;
  const char* text;
  std::vector<std::string> pointed;
  const char* hudPointer;
};

class TutorialUITeachingTest : public ::testing::TestWithParam<TutorialUITeachingCase> {};

TEST_P(TutorialUITeachingTest, TheStepOpensAndPointsAtWhatItTeaches) {
  const TutorialUITeachingCase& c = GetParam();
  storytest::StoryWorld game;
  ASSERT_TRUE(game.Build(c.scene));
  game.CloseBriefing();
  for (int i = 0; i < 4 && game.Dialogs()->IsShowing(); ++i) {
    game.Dialogs()->Hide();
    game.Frames(2);
  }
  Level::Tutorial::TutorialUI* tutorial = game.Tutorial();
  for (int i = 0; i < c.stepsBefore; ++i) {
    ASSERT_NE(tutorial->CurrentTutorial(), nullptr);
    tutorial->HideTutorial();
    game.Frames(2);
  }
  ASSERT_NE(tutorial->CurrentTutorial(), nullptr);
  EXPECT_EQ(tutorial->CurrentTutorial()->Text(), c.text);
  // Each is a step to read: closed by its button, no task locked.
  EXPECT_TRUE(tutorial->CloseButtonShown());
  EXPECT_EQ(ITutorialTaskLock::Active(), nullptr);
  std::vector<std::string> pointed;
  for (const auto* object : tutorial->PointedObjects()) pointed.push_back(object->GetSceneObject().Name());
  std::sort(pointed.begin(), pointed.end());
  EXPECT_EQ(pointed, c.pointed);
  if (c.hudPointer[0] != '\0') {
    engine::SceneObject* arrow = game.world.Find(c.hudPointer);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->ActiveInHierarchy());
  }
  // Every shipped language has the text.
  EXPECT_NE(::Vantor::Common::Localization::LocalizationManager::GetString(c.text), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, TutorialUITeachingTest,
    ::testing::Values(TutorialUITeachingCase{"Level 2", 2, "tutorial_l2_sawmill", {"Sawmill"}, ""},
                      TutorialUITeachingCase{"Level 4", 0, "tutorial_l4_producers", {"Grain field", "Quarry"}, ""},
                      TutorialUITeachingCase{"Level 5", 0, "tutorial_l5_rewind", {}, "ArrowBonus2"},
                      TutorialUITeachingCase{"Level 5", 1, "tutorial_l5_olives", {"Olive tree", "Olive tree 2"}, ""},
                      TutorialUITeachingCase{"Level 6", 0, "tutorial_l6_statue", {"Statue"}, ""},
                      TutorialUITeachingCase{"Level 7", 0, "tutorial_l7_oracle", {"Oracle"}, ""},
                      TutorialUITeachingCase{"Level 11", 0, "tutorial_l11_dark", {"Torch"}, ""},
                      TutorialUITeachingCase{"Level 11", 1, "tutorial_l11_rock", {"Cracked rock"}, ""},
                      TutorialUITeachingCase{"Level 12", 0, "tutorial_l12_chest", {"Merchant's chest"}, ""},
                      TutorialUITeachingCase{"Level 12", 1, "tutorial_l12_sandglass", {"Sandglass"}, ""},
                      TutorialUITeachingCase{"Level 13", 0, "tutorial_l13_salt", {"Salt pit"}, ""},
                      TutorialUITeachingCase{"Level 14", 0, "tutorial_l14_lever", {"Lever"}, ""},
                      TutorialUITeachingCase{"Level 15", 0, "tutorial_l15_lock", {"Wheel 1", "Wheel 2", "Wheel 3"}, ""},
                      TutorialUITeachingCase{"Level 16", 0, "tutorial_l16_mouse", {"Mouse"}, ""},
                      TutorialUITeachingCase{"Bonus Level 1", 0, "tutorial_bonus1_feather", {}, "ArrowTavessaBonus"},
                      TutorialUITeachingCase{"Level 22", 0, "tutorial_l22_eagle", {"Miller"}, ""},
                      TutorialUITeachingCase{"Bonus Level 2", 0, "tutorial_bonus2_crow", {"Crow"}, ""}));

}  // namespace
