// The task loop on a busy level: 30 workers (the real worker unit), 200 level objects with work
// points, and a queue of 10, 50 or 200 ordered tasks. Reports the cost of one whole frame against a
// 16.7 ms frame, and the cost of the end-of-frame assignment pass as the queue grows where every
// worker is free and no task can be reached (each pass then searches a path for every free worker
// and every queued task, and each search ends at once at the obstacle).
//
// The assignment pass with real distances: 30 or 120 free workers spread over a road network of 112
// edges, 200 sites spread over it, 200 queued tasks; every search walks the network. Each measured
// pass gives out every worker; the tasks are cancelled and ordered again, untimed, between passes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSandbox.h"
#include "RatioReporter.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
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
  const std::filesystem::path folder = bench::BenchSandbox::Folder(std::string("taskloop-") + (blocked ? "blocked" : "open"));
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

// A road network of 8 × 8 crossings 4 units apart (112 edges), `workers` workers standing at spots
// along it and 200 sites beside it, each with one work point, all placed by a fixed seed. The
// workers hold no transitions of state: a cancelled task leaves them free at once, so that the
// same pass can be measured again and again.
constexpr int kGrid = 8;
constexpr int kSpreadSites = 200;

std::filesystem::path WriteSpreadLevel(int workers) {
  const std::filesystem::path folder = bench::BenchSandbox::Folder("assignment-" + std::to_string(workers));
  for (const char* sub : {"assets", "templates", "scenes"}) std::filesystem::create_directories(folder / sub);
  const std::filesystem::path fixture = std::filesystem::path(KESTRA_SOURCE_DIR) / "tests/fixtures/tasks";
  for (const char* name : {"resources.json", "triggers.json"}) {
    std::filesystem::copy_file(fixture / "assets" / name, folder / "assets" / name);
  }
  WriteFile(folder / "project.json", R"({"scenes": [{"name": "Bench", "file": "scenes/Bench.json"}], "tags": ["Main Base"]})");
  WriteFile(folder / "assets/bench.json", R"({"assets": [
    {"id": "tasks/Job", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}]},
    {"id": "levels/Bench", "type": "TestLevelConfig"}]})");
  WriteFile(folder / "templates/site.json", R"({"templates": [
   {"id": "bench/Site", "object": {"name": "Site", "components": [
    {"type": "LevelObject", "tagCollection": ["site"], "currentStateName": "Site", "states": [{"name": "Site", "tasks": ["tasks/Job"]}]},
    {"type": "WorkComponent", "componentStates": [
      {"levelObjectStatesList": ["Site"], "stateType": "WorkStartsWithOneWorker", "workTime": 100000}]}
   ], "children": [{"name": "Spot", "components": [{"type": "NavGraphPoint", "radius": 0.3}, {"type": "OccupableWorkpoint"}]}]}},
   {"id": "bench/Worker", "object": {"name": "Worker", "components": [
    {"type": "NavGraphAgent", "speed": 0},
    {"type": "LevelObject", "tagCollection": ["worker"], "currentStateName": "Free", "states": [{"name": "Free"}]},
    {"type": "WorkerComponent", "componentStates": [
      {"levelObjectStatesList": ["Free"], "stateType": "Active", "resource": "resources/Porter"}]}]}}]})");
  std::string vertices;
  std::string edges;
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      vertices += std::string(vertices.empty() ? "[" : ", [") + std::to_string(4 * x) + ", " + std::to_string(4 * y) + "]";
      const int v = y * kGrid + x;
      auto edge = [&edges](int a, int b) {
        edges += std::string(edges.empty() ? "" : ", ") + R"({"vertex1": )" + std::to_string(a) + R"(, "vertex2": )" +
                 std::to_string(b) + "}";
      };
      if (x + 1 < kGrid) edge(v, v + 1);
      if (y + 1 < kGrid) edge(v, v + kGrid);
    }
  }
  std::string objects = R"({"name": "Level", "components": [{"type": "Level", "levelConfig": "levels/Bench"}]},
    {"name": "NavGraph", "components": [{"type": "NavGraph", "vertices": [)" + vertices + R"(], "edges": [)" + edges + R"(]}]},
    {"name": "TaskManager", "components": [{"type": "TaskManager"}]},
    {"name": "Base", "tag": "Main Base", "position": [0, 0], "components": [{"type": "NavGraphPoint", "radius": 0.1}]})";
  // A spot on a random road: along a row or a column of the grid.
  std::mt19937 random(17);
  std::uniform_int_distribution<int> line(0, kGrid - 1);
  std::uniform_real_distribution<float> along(0.0f, 4.0f * (kGrid - 1));
  auto spot = [&]() {
    const float a = static_cast<float>(4 * line(random));
    const float b = along(random);
    return random() % 2 ? std::to_string(a) + ", " + std::to_string(b) : std::to_string(b) + ", " + std::to_string(a);
  };
  for (int i = 0; i < workers; ++i) {
    objects += R"(, {"name": "Worker", "template": "bench/Worker", "position": [)" + spot() + "]}";
  }
  for (int i = 0; i < kSpreadSites; ++i) {
    objects += R"(, {"name": "Site )" + std::to_string(i) + R"(", "template": "bench/Site", "position": [)" + spot() + "]}";
  }
  WriteFile(folder / "scenes/Bench.json", "{\"objects\": [" + objects + "]}");
  return folder;
}

class SpreadLevel {
 public:
  explicit SpreadLevel(int workers) : _loader(_database) {
    if (!_database.Load(WriteSpreadLevel(workers))) throw std::runtime_error(_database.Errors().Text());
    _world.SetSceneLoader(&_loader);
    _world.SetBackend(&_backend);
    if (!_world.LoadSceneNow("Bench")) throw std::runtime_error("scene not built");
    for (int i = 0; i < 2; ++i) _world.Step();
    _job = _database.Find<Vantor::Game::TaskManagement::Task>("tasks/Job");
    for (const auto& object : _world.Objects()) {
      auto* site = object->GetComponent<Vantor::Game::LevelObject::LevelObject>();
      if (site && site->TagCollection().Contains({"site"})) _sites.push_back(site);
    }
    if (static_cast<int>(_sites.size()) != kSpreadSites) throw std::runtime_error("sites missing");
  }
  ~SpreadLevel() { _world.Shutdown(); }

  // Cancels every queued task (its workers and work points go free) and orders one on every site.
  void OrderAll() {
    auto& manager = Manager();
    for (const auto& task : std::vector<std::shared_ptr<Vantor::Game::TaskManagement::TaskInQueue>>(manager.TasksQueue())) {
      manager.CancelTask(*task);
    }
    for (auto* site : _sites) {
      if (!manager.AddTask(site, _job)) throw std::runtime_error("could not order a task");
    }
  }
  Vantor::Game::TaskManagement::TaskManager& Manager() const {
    return *Vantor::Game::TaskManagement::TaskManager::ExistingInstance();
  }

 private:
  engine::ContentDatabase _database;
  engine::ContentSceneLoader _loader;
  engine::HeadlessBackend _backend;
  engine::World _world;
  const Vantor::Game::TaskManagement::Task* _job = nullptr;
  std::vector<Vantor::Game::LevelObject::LevelObject*> _sites;
};

// One assignment pass with every worker free, 200 tasks queued and every site reachable.
void BM_AssignmentPassRealDistances(benchmark::State& state) {
  SpreadLevel level(static_cast<int>(state.range(0)));
  auto& manager = level.Manager();
  int assigned = 0;
  for (auto _ : state) {
    state.PauseTiming();
    level.OrderAll();
    state.ResumeTiming();
    manager.AssignWorkers();
    state.PauseTiming();
    assigned = 0;
    for (const auto* worker : manager.TaskWorkers()) assigned += worker->IsFree() ? 0 : 1;
    state.ResumeTiming();
  }
  state.counters["assigned"] = assigned;
  state.counters["queued"] = static_cast<double>(manager.TasksQueue().size());
}
BENCHMARK(BM_AssignmentPassRealDistances)->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"frame, 10 tasks / 16.7 ms frame", "BM_Frame/10", "BM_FrameBudget/manual_time"},
       {"frame, 50 tasks / 16.7 ms frame", "BM_Frame/50", "BM_FrameBudget/manual_time"},
       {"frame, 200 tasks / 16.7 ms frame", "BM_Frame/200", "BM_FrameBudget/manual_time"},
       {"unreachable sites, 50 tasks / 10 tasks", "BM_AssignmentPass/50", "BM_AssignmentPass/10"},
       {"unreachable sites, 200 tasks / 10 tasks", "BM_AssignmentPass/200", "BM_AssignmentPass/10"},
       {"unreachable sites, 200 tasks / 16.7 ms frame", "BM_AssignmentPass/200", "BM_FrameBudget/manual_time"},
       {"pass, 30 workers, 200 tasks / 16.7 ms frame", "BM_AssignmentPassRealDistances/30",
        "BM_FrameBudget/manual_time"},
       {"pass, 120 workers, 200 tasks / 16.7 ms frame", "BM_AssignmentPassRealDistances/120",
        "BM_FrameBudget/manual_time"}});
}
