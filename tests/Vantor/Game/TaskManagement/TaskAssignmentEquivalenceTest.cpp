// The task manager's assignment against the plain per-pair rule (a path search from every free
// worker to every free work point of the task's target), on generated levels: random road graphs
// (many equal lengths, so many equal distances), obstacles, sites with one to three work points,
// workers of two kinds, one of which can act as the other, tasks needing one or two of them. For
// every task of every pass the worker given, its work point and the place it fills must be the
// ones the per-pair rule picks.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "support/NavGraphGenerator.h"
#include "support/tasks/PerPairAssignment.h"
#include "support/tasks/TaskContent.h"

namespace {

using Vantor::Game::TaskManagement::Task;
using Vantor::Game::TaskManagement::TaskInQueue;
using Vantor::Game::TaskManagement::TaskManager;

const char* kAssignmentAssets = R"([
  {"id": "resources/EqBuilder", "type": "WorkerResource", "name": "EqBuilder", "alsoCanActAs": ["resources/Porter"]},
  {"id": "tasks/EqOne", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}]},
  {"id": "tasks/EqTwo", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 2}]},
  {"id": "tasks/EqBuild", "type": "Task", "taskCostsNew": [{"resource": "resources/EqBuilder", "resourceCount": 1}]},
  {"id": "tasks/EqMixed", "type": "Task", "taskCostsNew": [
    {"resource": "resources/EqBuilder", "resourceCount": 1}, {"resource": "resources/Porter", "resourceCount": 1}]},
  {"id": "levels/T", "type": "TestLevelConfig"}
])";

// Workers without transitions of state: given a task they stay where they are, and a cancelled
// task leaves them free at once.
const char* kAssignmentTemplates = R"([
  {"id": "eq/Porter", "object": {"name": "Porter", "components": [
    {"type": "NavGraphAgent", "speed": 0},
    {"type": "LevelObject", "tagCollection": ["worker"], "currentStateName": "Free", "states": [{"name": "Free"}]},
    {"type": "WorkerComponent", "componentStates": [
      {"levelObjectStatesList": ["Free"], "stateType": "Active", "resource": "resources/Porter"}]}]}},
  {"id": "eq/Builder", "object": {"name": "Builder", "components": [
    {"type": "NavGraphAgent", "speed": 0},
    {"type": "LevelObject", "tagCollection": ["worker"], "currentStateName": "Free", "states": [{"name": "Free"}]},
    {"type": "WorkerComponent", "componentStates": [
      {"levelObjectStatesList": ["Free"], "stateType": "Active", "resource": "resources/EqBuilder"}]}]}}
])";

std::string AssignmentPosition(engine::Vector2 p) {
  std::ostringstream text;
  text.precision(9);
  text << "[" << p.x << ", " << p.y << "]";
  return text.str();
}

struct AssignmentCounts {
  int assigned = 0;
  int tied = 0;          // assignments where several workers had the winning distance
  int unreachable = 0;   // tasks left without a worker while free workers stood by
};

// The scene of one generated level; `sites` gets the site names in order.
std::string AssignmentLevelObjects(std::mt19937& random, std::vector<std::string>& sites) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  support::GraphShape shape;
  shape.vertexCount = 5 + static_cast<int>(random() % 20);
  shape.edgeCount = shape.vertexCount + static_cast<int>(random() % (2 * shape.vertexCount));
  shape.grid = unit(random) < 0.7f;
  const support::GeneratedGraph graph = support::GenerateGraph(random, shape);

  std::string vertices;
  for (const auto& v : graph.vertices) vertices += (vertices.empty() ? "" : ", ") + AssignmentPosition(v);
  std::string edges;
  for (const auto& e : graph.edges) {
    edges += std::string(edges.empty() ? "" : ", ") + R"({"vertex1": )" + std::to_string(e.Vertex1()) +
             R"(, "vertex2": )" + std::to_string(e.Vertex2()) + "}";
  }
  std::string objects = R"([
    {"name": "Level", "components": [{"type": "Level", "levelConfig": "levels/T"}]},
    {"name": "NavGraph", "components": [{"type": "NavGraph", "vertices": [)" + vertices + R"(], "edges": [)" + edges + R"(]}]},
    {"name": "TaskManager", "components": [{"type": "TaskManager"}]})";
  const int rocks = static_cast<int>(random() % 4);
  for (int i = 0; i < rocks; ++i) {
    objects += R"(, {"name": "Rock", "position": )" + AssignmentPosition(support::SpotNear(random, graph, 0.2f)) +
               R"(, "components": [{"type": "NavGraphPoint", "radius": )" + std::to_string(0.05f + unit(random) * 0.4f) +
               R"(, "obstacle": true}]})";
  }
  const int workers = 3 + static_cast<int>(random() % 12);
  std::vector<engine::Vector2> placed;
  for (int i = 0; i < workers; ++i) {
    // On a grid, workers often stand on vertices, and now and then two stand together: many
    // equal distances.
    const float pick = unit(random);
    const engine::Vector2 at = !placed.empty() && pick < 0.2f      ? placed[random() % placed.size()]
                               : shape.grid && pick < 0.6f         ? graph.vertices[random() % graph.vertices.size()]
                                                                   : support::SpotNear(random, graph, 0.3f);
    placed.push_back(at);
    objects += R"(, {"name": "Worker )" + std::to_string(i) + R"(", "template": ")" +
               (unit(random) < 0.7f ? "eq/Porter" : "eq/Builder") + R"(", "position": )" + AssignmentPosition(at) + "}";
  }
  const char* tasks[] = {"tasks/EqOne", "tasks/EqTwo", "tasks/EqBuild", "tasks/EqMixed"};
  const int siteCount = 2 + static_cast<int>(random() % 7);
  for (int i = 0; i < siteCount; ++i) {
    const std::string name = "Site " + std::to_string(i);
    sites.push_back(name);
    const engine::Vector2 at = shape.grid && unit(random) < 0.3f ? graph.vertices[random() % graph.vertices.size()]
                                                                 : support::SpotNear(random, graph, 0.2f);
    std::string spots;
    const int spotCount = 1 + static_cast<int>(random() % 3);
    for (int s = 0; s < spotCount; ++s) {
      const engine::Vector2 offset{(unit(random) - 0.5f) * 1.2f, (unit(random) - 0.5f) * 1.2f};
      spots += std::string(spots.empty() ? "" : ", ") + R"({"name": "Spot", "position": )" + AssignmentPosition(offset) +
               R"(, "components": [{"type": "NavGraphPoint", "radius": )" + std::to_string(0.1f + unit(random) * 0.5f) +
               R"(}, {"type": "OccupableWorkpoint"}]})";
    }
    objects += R"(, {"name": ")" + name + R"(", "position": )" + AssignmentPosition(at) + R"(, "components": [
      {"type": "LevelObject", "tagCollection": ["site"], "currentStateName": "Site", "states": [{"name": "Site", "tasks": [")" +
               tasks[random() % 4] + R"("]}]},
      {"type": "WorkComponent", "componentStates": [
        {"levelObjectStatesList": ["Site"], "stateType": "WorkStartsWithAllWorkers", "workTime": 100000}]}],
      "children": [)" + spots + "]}";
  }
  return objects + "]";
}

void CompareAssignmentsOn(unsigned seed, AssignmentCounts& counts) {
  std::mt19937 random(seed);
  std::vector<std::string> sites;
  const std::string objects = AssignmentLevelObjects(random, sites);
  leveltest::LevelTestWorld level(taskstest::TaskContent(objects, kAssignmentAssets, kAssignmentTemplates));
  ASSERT_TRUE(level.loaded) << "seed " << seed;
  level.Frames(1);  // objects announce their states; workers register
  TaskManager& manager = *TaskManager::ExistingInstance();
  auto order = [&](const std::string& name) {
    auto* site = level.LevelObjectNamed(name);
    const auto& offered = site->CurrentState()->Tasks();
    if (!offered.empty()) manager.AddTask(site, offered.front());
  };
  for (const std::string& name : sites) order(name);

  for (int pass = 0; pass < 6; ++pass) {
    for (const auto& task : std::vector<std::shared_ptr<TaskInQueue>>(manager.TasksQueue())) {
      if (task->WorkerCosts().empty() || !manager.IsQueued(*task)) continue;
      const taskstest::PerPairChoice expected = taskstest::PerPairNearestWorker(manager, *task);
      const std::size_t placesBefore = task->WorkerCosts().size();
      const std::vector<Vantor::Game::TaskManagement::TaskCost> costsBefore = task->WorkerCosts();
      int free = 0;
      for (const auto* worker : manager.TaskWorkers()) free += worker->IsFree() ? 1 : 0;
      auto* given = manager.AssignWorker(*task);
      ASSERT_EQ(given, expected.worker) << "seed " << seed << ", pass " << pass << ", task on "
                                        << task->Target()->GetSceneObject().Name() << ": per-pair rule gives "
                                        << (expected.worker ? expected.worker->GetSceneObject().Name() : "none")
                                        << ", the manager " << (given ? given->GetSceneObject().Name() : "none");
      if (!given) {
        if (free > 0) ++counts.unreachable;
        continue;
      }
      ++counts.assigned;
      if (expected.tiedWorkers > 1) ++counts.tied;
      EXPECT_EQ(given->TaskWaypoint(), expected.point.workpoint) << "seed " << seed << ", pass " << pass;
      ASSERT_EQ(task->WorkerCosts().size() + 1, placesBefore);
      // The place taken out is the one the per-pair rule picked: what is left is the rest in order.
      std::vector<const void*> left;
      for (const auto& cost : task->WorkerCosts()) left.push_back(cost.Resource());
      std::vector<const void*> rest;
      for (std::size_t i = 0; i < costsBefore.size(); ++i) {
        if (i != expected.place) rest.push_back(costsBefore[i].Resource());
      }
      EXPECT_EQ(left, rest) << "seed " << seed << ", pass " << pass;
    }
    // Between passes a random task is called off and ordered again: its workers and work points go
    // free and it joins the end of the queue.
    if (!manager.TasksQueue().empty()) {
      const auto task = manager.TasksQueue()[random() % manager.TasksQueue().size()];
      const std::string name = task->Target()->GetSceneObject().Name();
      manager.CancelTask(*task);
      order(name);
    }
  }
}

// Seeds 1..400, in two ranges so that the test runner can run them side by side.
class TaskAssignmentEquivalenceTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(TaskAssignmentEquivalenceTest, SameWorkersAsThePerPairRuleOnGeneratedLevels) {
  constexpr unsigned kSeedsPerRange = 200;
  AssignmentCounts counts;
  const unsigned first = GetParam() * kSeedsPerRange + 1;
  for (unsigned seed = first; seed < first + kSeedsPerRange; ++seed) {
    CompareAssignmentsOn(seed, counts);
    if (HasFatalFailure()) return;
  }
  // The generated levels reach every case: workers given, equal distances, tasks out of reach.
  EXPECT_GT(counts.assigned, 500) << counts.assigned;
  EXPECT_GT(counts.tied, 50) << counts.tied;
  EXPECT_GT(counts.unreachable, 50) << counts.unreachable;
}

INSTANTIATE_TEST_SUITE_P(SeedRanges, TaskAssignmentEquivalenceTest, ::testing::Values(0u, 1u));

}  // namespace
