// The task loop on a busy level: 30 workers (the real worker unit), 200 level objects with work
// points, and a queue of 10, 50 or 200 ordered tasks. Reports the cost of one whole frame against a
// 16.7 ms frame, and the cost of the end-of-frame assignment pass as the queue grows, in the worst
// case where every worker is free and no task can be reached (each pass then searches a path for
// every free worker and every queued task).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "RatioReporter.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "support/level/TestLevelConfig.h"

namespace {

constexpr int kWorkers = 30;
constexpr int kSites = 200;

void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// A road of 201 edges from x = 0 to x = 402; a site every 2 units from x = 3 (one per edge from the
// second on); the workers at the start. With `blocked`, an obstacle on the second vertex (x = 2)
// cuts every site off from the workers.
std::filesystem::path WriteLevel(bool blocked) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (std::string("kestra-taskloop-bench-") + (blocked ? "blocked" : "open"));
  std::filesystem::remove_all(folder);
  for (const char* sub : {"assets", "templates", "scenes"}) std::filesystem::create_directories(folder / sub);
  const std::filesystem::path fixture = std::filesystem::path(KESTRA_SOURCE_DIR) / "tests/fixtures/tasks";
  for (const char* name : {"resources.json", "triggers.json"}) {
    std::filesystem::copy_file(fixture / "assets" / name, folder / "assets" / name);
  }
  std::filesystem::copy_file(fixture / "templates/worker.json", folder / "templates/worker.json");
  WriteFile(folder / "project.json", R"({"scenes": [{"name": "Bench", "file": "scenes/Bench.json"}], "tags": ["Main Base"]})");
  WriteFile(folder / "assets/bench.json", R"({"assets": [
    {"id": "tasks/Job", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}]},
    {"id": "levels/Bench", "type": "TestLevelConfig"}]})");
  WriteFile(folder / "templates/site.json", R"({"templates": [{"id": "bench/Site", "object": {"name": "Site", "components": [
    {"type": "LevelObject", "tagCollection": ["site"], "currentStateName": "Site", "states": [{"name": "Site", "tasks": ["tasks/Job"]}]},
    {"type": "WorkComponent", "componentStates": [
      {"levelObjectStatesList": ["Site"], "stateType": "WorkStartsWithOneWorker", "workTime": 100000}]}
  ], "children": [{"name": "Spot", "components": [{"type": "NavGraphPoint", "radius": 0.2}, {"type": "OccupableWorkpoint"}]}]}}]})");
  std::string vertices;
  std::string edges;
  for (int i = 0; i <= kSites + 1; ++i) vertices += (i ? ", [" : "[") + std::to_string(2 * i) + ", 0]";
  for (int i = 0; i <= kSites; ++i) {
    edges += std::string(i ? ", " : "") + R"({"vertex1": )" + std::to_string(i) + R"(, "vertex2": )" + std::to_string(i + 1) + "}";
  }
  std::string objects = R"({"name": "Level", "components": [{"type": "Level", "levelConfig": "levels/Bench"}]},
    {"name": "NavGraph", "components": [{"type": "NavGraph", "vertices": [)" + vertices + R"(], "edges": [)" + edges + R"(]}]},
    {"name": "TaskManager", "components": [{"type": "TaskManager"}]},
    {"name": "Base", "tag": "Main Base", "position": [0, 0], "components": [{"type": "NavGraphPoint", "radius": 0.1}]})";
  if (blocked) {
    objects += R"(, {"name": "Rock", "position": [2, 0], "components": [{"type": "NavGraphPoint", "radius": 0.3, "obstacle": true}]})";
  }
  for (int i = 0; i < kWorkers; ++i) {
    objects += R"(, {"name": "Worker", "template": "units/Worker", "position": [)" + std::to_string(0.01 * i) + ", 0]}";
  }
  for (int i = 0; i < kSites; ++i) {
    objects += R"(, {"name": "Site )" + std::to_string(i) + R"(", "template": "bench/Site", "position": [)" +
               std::to_string(2 * i + 3) + ", 0]}";
  }
  WriteFile(folder / "scenes/Bench.json", "{\"objects\": [" + objects + "]}");
  return folder;
}

// A running level with `tasks` jobs ordered on the first sites.
class BenchLevel {
 public:
  BenchLevel(bool blocked, int tasks) : _loader(_database) {
    if (!_database.Load(WriteLevel(blocked))) throw std::runtime_error(_database.Errors().Text());
    _world.SetSceneLoader(&_loader);
    _world.SetBackend(&_backend);
    if (!_world.LoadSceneNow("Bench")) throw std::runtime_error("scene not built");
    Frames(2);
    const auto* job = _database.Find<Vantor::Game::TaskManagement::Task>("tasks/Job");
    int ordered = 0;
    for (const auto& object : _world.Objects()) {
      if (ordered == tasks) break;
      auto* site = object->GetComponent<Vantor::Game::LevelObject::LevelObject>();
      if (!site || !site->TagCollection().Contains({"site"})) continue;
      if (Manager().AddTask(site, job)) ++ordered;
    }
    if (ordered != tasks) throw std::runtime_error("could not order every task");
    Frames(kWorkers + 5);  // the reachable tasks take their workers, one per task per frame
  }
  ~BenchLevel() { _world.Shutdown(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) _world.Step();
  }
  Vantor::Game::TaskManagement::TaskManager& Manager() const {
    return *Vantor::Game::TaskManagement::TaskManager::ExistingInstance();
  }

 private:
  engine::ContentDatabase _database;
  engine::ContentSceneLoader _loader;
  engine::HeadlessBackend _backend;
  engine::World _world;
};

void BM_FrameBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(1.0 / 60.0);
}
BENCHMARK(BM_FrameBudget)->UseManualTime();

// One whole frame of a level where the workers walk and work.
void BM_Frame(benchmark::State& state) {
  BenchLevel level(false, static_cast<int>(state.range(0)));
  for (auto _ : state) level.Frames(1);
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// One assignment pass, every worker free and every task out of reach.
void BM_AssignmentPass(benchmark::State& state) {
  BenchLevel level(true, static_cast<int>(state.range(0)));
  auto& manager = level.Manager();
  for (auto _ : state) manager.AssignWorkers();
  int free = 0;
  for (const auto* worker : manager.TaskWorkers()) free += worker->IsFree() ? 1 : 0;
  state.counters["freeWorkers"] = free;
  state.counters["queued"] = static_cast<double>(manager.TasksQueue().size());
}
BENCHMARK(BM_AssignmentPass)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"frame, 10 tasks / 16.7 ms frame", "BM_Frame/10", "BM_FrameBudget/manual_time"},
       {"frame, 50 tasks / 16.7 ms frame", "BM_Frame/50", "BM_FrameBudget/manual_time"},
       {"frame, 200 tasks / 16.7 ms frame", "BM_Frame/200", "BM_FrameBudget/manual_time"},
       {"worst-case pass, 50 tasks / 10 tasks", "BM_AssignmentPass/50", "BM_AssignmentPass/10"},
       {"worst-case pass, 200 tasks / 10 tasks", "BM_AssignmentPass/200", "BM_AssignmentPass/10"},
       {"worst-case pass, 200 tasks / 16.7 ms frame", "BM_AssignmentPass/200", "BM_FrameBudget/manual_time"}});
}
