/*
 * Plays orders in a small level and looks at the mark drawn for the ordered task. Each test orders
 * a task, asks the drawer for that task's mark, and then follows its colour and its end. The
 * colour depends on whether workers can reach the object and, if they cannot, on whether the
 * object's first task can be paid. Marks are reused, so a mark that has gone is an inactive object
 * and can still be queried.
 */
#include "Game/Level/TaskMarkDrawer.h"

#include <gtest/gtest.h>

#include "Game/Level/HudWorld.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using hudtest::HudWorld;
using Level::TaskMarkDrawer;

TaskMarkDrawer& Drawer(const HudWorld& hud) { return *hud.ComponentOn<TaskMarkDrawer>("WorldMarks"); }

engine::Color ColorOf(engine::SceneObject* mark) { return mark->GetComponent<engine::SpriteRenderer>()->GetColor(); }

TEST(TaskMarkDrawerTest, AReachableObjectsMarkIsWhiteUnderItsWorkPointUntilAWorkerArrives) {
  HudWorld hud;
  auto* task = hud.Order("BuildMill", "Mill");
  ASSERT_NE(task, nullptr);
  engine::SceneObject* mark = Drawer(hud).MarkOf(*task);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(ColorOf(mark), TaskMarkDrawer::Reachable);
  const engine::Vector3 at = mark->GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, 6.0f);
  EXPECT_FLOAT_EQ(at.y, -0.2f);
  // The limit of 600 frames ends the loop even if no worker arrives; the count checked below then
  // fails instead of the test hanging.
  for (int frame = 0; frame < 600 && Drawer(hud).MarkCount() > 0; ++frame) hud.Frames(1);
  EXPECT_EQ(Drawer(hud).MarkCount(), 0);
  EXPECT_FALSE(mark->ActiveSelf());  // back in the cache
}

TEST(TaskMarkDrawerTest, AnUnreachableObjectsMarkIsGreyWhileItsTaskIsAffordableAndTurnsWhiteWhenThePathOpens) {
  HudWorld hud;
  auto* shrine = hud.Order("BuildShrine", "Shrine");
  ASSERT_NE(shrine, nullptr);
  engine::SceneObject* mark = Drawer(hud).MarkOf(*shrine);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(ColorOf(mark), TaskMarkDrawer::Unreachable);
  ASSERT_NE(hud.Order("ClearTree", "Tree"), nullptr);
  for (int frame = 0; frame < 600 && hud.Object("Tree"); ++frame) hud.Frames(1);
  // Opening the road does not repaint by itself: the mark keeps its old colour until the task next
  // changes state.
  EXPECT_EQ(ColorOf(mark), TaskMarkDrawer::Unreachable);
  // The tree is gone from the road: the next change of state (a worker taking the shrine) repaints.
  hud.Frames(3);
  // The same mark must still belong to the shrine, or the colour check would look at a mark reused
  // for another task.
  ASSERT_EQ(Drawer(hud).MarkOf(*shrine), mark);
  EXPECT_EQ(ColorOf(mark), TaskMarkDrawer::Reachable);
}

// A ruin behind the tree whose first task is the shrine's and whose second only clears it away.
const char* kRuin = R"(,
  {"id": "ruin", "name": "Ruin", "position": [16, 0], "components": [
    {"type": "LevelObject", "currentStateName": "Standing", "states": [
      {"name": "Standing", "tasks": ["tasks/BuildShrine", "tasks/ClearTree"]}]},
    {"type": "WorkComponent", "componentStates": [
      {"levelObjectStatesList": ["Standing"], "stateType": "WorkStartsWithOneWorker", "workTime": 1}]}],
   "children": [{"name": "Ruin spot", "components": [{"type": "NavGraphPoint", "radius": 0.3}, {"type": "OccupableWorkpoint"}]}]})";

// The ordered task is the ruin's second one and is affordable, yet the colour follows the first,
// the shrine's. With 1 stone that one cannot be paid, so the mark is not painted grey and keeps
// the colour of its template.
TEST(TaskMarkDrawerTest, AnUnreachableObjectWhoseFirstTaskCannotBePaidKeepsTheMarksOwnColour) {
  HudWorld hud(kRuin);
  hud.GameLevel()->ModifyResourceCount(hud.Resource("Stone"), -4.0f);  // 1 stone: no shrine
  auto* clearing = hud.Order("ClearTree", "Ruin");
  ASSERT_NE(clearing, nullptr);
  engine::SceneObject* mark = Drawer(hud).MarkOf(*clearing);
  ASSERT_NE(mark, nullptr);
  const engine::Color own = hud.Object("TaskMarkTemplate")->GetComponent<engine::SpriteRenderer>()->GetColor();
  EXPECT_EQ(ColorOf(mark), own);
  // Cancelling takes the mark away.
  Vantor::Game::TaskManagement::TaskManager::Instance()->CancelTask(*clearing);
  EXPECT_EQ(Drawer(hud).MarkCount(), 0);
  EXPECT_FALSE(mark->ActiveSelf());
}

}  // namespace
