// The task loop end to end on the tasks fixture level, watched from inside: which worker goes where,
// the obstacle leaving the graph and the goods coming home.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentEvent.h"
#include "Vantor/Game/NavGraph/NavGraphEvent.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::NavGraph::NavGraphEvent;
using Vantor::Game::TaskManagement::TaskInQueueEvent;
using Vantor::Game::TaskManagement::TaskManagerEventType;

// The last two arguments make the parser throw on malformed text and skip comments in the JSON. A
// file that cannot be opened gives empty text, which also throws.
nlohmann::json FixtureFile(const std::string& path) {
  std::ifstream in(std::filesystem::path(KESTRA_FIXTURES_DIR) / "tasks" / path);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, true, true);
}

TEST(TaskLoopTest, TheNearerWorkerBuildsTheMillTheTreeLeavesTheGraphAndTheShrineBehindItIsBuilt) {
  leveltest::LevelTestWorld level(taskstest::TaskContent(FixtureFile("scenes/Tasks.json")["objects"].dump(),
                                                         FixtureFile("assets/level.json")["assets"].dump()));
  // Each line is the subtype number, a space and the task id, as in "1 tasks/BuildMill". The
  // filter for completed tasks further down relies on this form.
  leveltest::EventLog<TaskInQueueEvent> tasks([](const TaskInQueueEvent& event) {
    return std::to_string(static_cast<int>(event.EventSubtype())) + " " + event.Target()->GetTask()->Id();
  });
  leveltest::EventLog<NavGraphEvent> graph;
  leveltest::EventLog<Vantor::Game::LevelObject::Components::Worker::WorkerComponentEvent> workers(
      [](const auto& event) {
        // A worker may have no current task when its event arrives, and then the line ends after
        // the number and a space.
        return event.Target()->GetSceneObject().Name() + " " + std::to_string(static_cast<int>(event.EventSubtype())) + " " +
               (event.Target()->CurrentTask() ? event.Target()->CurrentTask()->GetTask()->Id() : std::string());
      });
  // The three logs are in place before the first frame runs, so the first assignments are caught.
  level.Frames(2);
  ASSERT_EQ(workers.lines.size(), 2u);
  EXPECT_EQ(workers.lines[0], "Near porter 0 tasks/BuildMill");  // TaskRecieved: the nearer of the two
  EXPECT_EQ(workers.lines[1], "Far porter 0 tasks/ClearTree");
  // Nothing has left the graph so far, which lets the single event counted at the end stand for
  // the tree.
  EXPECT_TRUE(graph.subtypes.empty());

  // The frame limit ends the loop if the level gets stuck, and the check after it then fails
  // instead of the test hanging.
  for (int frame = 0; frame < 1200 && !level.Level()->Complete(); ++frame) level.Frames(1);
  EXPECT_TRUE(level.Level()->Complete());
  EXPECT_EQ(graph.subtypes.size(), 1u);  // the tree's obstacle left the graph
  EXPECT_EQ(level.LevelObjectNamed("Tree"), nullptr);
  EXPECT_EQ(level.LevelObjectNamed("Mill")->CurrentStateName(), "Painted");
  EXPECT_EQ(level.LevelObjectNamed("Shrine")->CurrentStateName(), "Built");
  const std::vector<std::string> completed = [&tasks] {
    std::vector<std::string> lines;
    for (const auto& line : tasks.lines) {
      // Searching backwards from position 0 matches only at the start of the line, so this keeps
      // subtype 1, completion, and cuts off the two leading characters.
      if (line.rfind("1 ", 0) == 0) lines.push_back(line.substr(2));
    }
    return lines;
  }();
  // The order matters as well as the set: the tree has to be cleared before the shrine behind it
  // can be built, and the painting follows the mill.
  EXPECT_EQ(completed, (std::vector<std::string>{"tasks/BuildMill", "tasks/ClearTree", "tasks/PaintMill", "tasks/BuildShrine"}));
  // The follow-up went to the mill's own worker.
  EXPECT_NE(std::find(workers.lines.begin(), workers.lines.end(), "Near porter 0 tasks/PaintMill"), workers.lines.end());
  EXPECT_EQ(level.Level()->GetResourceCount(level.Asset<Vantor::Game::Resources::Resource>("resources/Stone")), 4.0f);
}

}  // namespace
