// The level HUD's cost per frame on a busy level: 20 workers walking a long road to far sites, 10
// more at work near the base with a progress bar following each, 30 floating numbers in the air,
// the counters, the task marks of the walking workers, the goal list and the idle-worker icons.
// Each frame of that level with the HUD is compared with the same level without it (the engine's
// bare frame of the level), with a frame of an empty scene and with the 16.7 ms of a frame at 60 Hz,
// all measured in this process.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSandbox.h"
#include "Game/Level/ResourceValueDrawer.h"
#include "Game/Level/ResourceValueDrawerItem.h"
#include "Game/Level/WorkProgressDrawer.h"
#include "RatioReporter.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "engine/content/Instantiate.h"

namespace {

// The level has kWalkers + kBars = 30 workers and as many sites, one order for each.
constexpr int kWalkers = 20;
constexpr int kBars = 10;
constexpr int kFloatingValues = 30;

// The temporary stream is closed at the end of the statement, so the text is on disk before the
// database loads the folder.
void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Takes a single file or a whole folder. The parent is created first because filesystem::copy does
// not create missing parent folders.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// Each value adds objects to the one before it, so the difference between two frames comes from
// what was added. The number also names the folder that WriteLevel fills.
enum class Scene { Empty, Level, LevelWithHud };

// A road from x = 0 to x = 2000 (one edge), the base at 0, 30 workers at the base, 10 sites near it
// (x = 2 .. 11) and 20 far ones (x = 1900 ..), each with work that never ends. The HUD is the
// shipped one; the level without it is otherwise the same.
std::filesystem::path WriteLevel(Scene scene) {
  const std::filesystem::path folder = bench::BenchSandbox::Folder("hud-" + std::to_string(static_cast<int>(scene)));
  for (const char* sub : {"assets", "templates", "scenes"}) std::filesystem::create_directories(folder / sub);
  const std::filesystem::path source(KESTRA_SOURCE_DIR);
  const std::filesystem::path fixture = source / "tests/fixtures/hud";
  for (const char* part : {"assets/resources.json", "assets/triggers.json", "templates/worker.json"}) {
    Copy(fixture / part, folder / part);
  }
  for (const char* part : {"templates/hud", "sprites/Hud", "sprites/LevelUI",
                           "assets/sprites/Hud.json", "assets/sprites/LevelUI.json",
                           "assets/animators/Hud.json", "assets/sounds/Sounds.json", "sounds"}) {
    Copy(source / "content" / part, folder / part);
  }
  WriteFile(folder / "project.json", R"({"scenes": [{"name": "Bench", "file": "scenes/Bench.json"}],
    "sortingLayers": ["Background", "Default", "Ground", "Objects", "Units", "Effects", "UI"],
    "tags": ["MainCamera", "Main Base"]})");
  WriteFile(folder / "assets/bench.json", R"({"assets": [
    {"id": "tasks/Job", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}]},
    {"id": "levels/Bench", "type": "KestraLevelConfig", "levelNum": "1", "oneStarTime": 600,
     "levelEndTrigger": "triggers/ShrineBuilt",
     "onLevelResources": [{"resource": "resources/Wood", "count": 500, "resourceLimit": 1000}],
     "winConditions": [{"trigger": "triggers/ShrineBuilt", "goalDescription": "goal"}]}]})");
  WriteFile(folder / "templates/bench.json", R"({"templates": [
    {"id": "bench/Site", "object": {"name": "Site", "components": [
      {"type": "LevelObject", "tagCollection": ["site"], "currentStateName": "Site", "states": [{"name": "Site", "tasks": ["tasks/Job"]}]},
      {"type": "WorkComponent", "componentStates": [
        {"levelObjectStatesList": ["Site"], "stateType": "WorkStartsWithOneWorker", "workTime": 100000}]}
    ], "children": [{"name": "Spot", "components": [{"type": "NavGraphPoint", "radius": 0.2}, {"type": "OccupableWorkpoint"}]}]}},
    {"id": "bench/Bar", "object": {"name": "Bar drawer", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "WorkProgressDrawer", "workProgress": "#bar", "bar": "#fill/Image"}],
     "children": [{"id": "bar", "name": "Bar", "components": [
        {"type": "RectTransform", "sizeDelta": [140, 26]}, {"type": "Image", "sprite": "sprites/Hud/ProgressFrame"}],
       "children": [{"id": "fill", "name": "Fill", "components": [
        {"type": "RectTransform", "sizeDelta": [128, 14]},
        {"type": "Image", "sprite": "sprites/Hud/ProgressFill", "imageType": "Filled", "fillMethod": "Horizontal"}]}]}]}}]})");
  std::string objects = R"({"name": "Camera", "tag": "MainCamera", "position": [6, 0, -10],
    "components": [{"type": "Camera", "orthographicSize": 5.4}]})";
  if (scene != Scene::Empty) {
    objects += R"(, {"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": "levels/Bench"}]},
      {"name": "NavGraph", "components": [{"type": "NavGraph", "vertices": [[0, 0], [2000, 0]], "edges": [{"vertex1": 0, "vertex2": 1}]}]},
      {"name": "TaskManager", "components": [{"type": "TaskManager"}]},
      {"name": "Base", "tag": "Main Base", "position": [0, 0], "components": [{"type": "NavGraphPoint", "radius": 0.1}]})";
    for (int i = 0; i < kWalkers + kBars; ++i) {
      objects += R"(, {"name": "Worker )" + std::to_string(i) + R"(", "template": "units/Worker", "position": [)" +
                 std::to_string(0.01 * i) + ", 0]}";
    }
    for (int i = 0; i < kBars; ++i) {
      objects += R"(, {"name": "Near )" + std::to_string(i) + R"(", "template": "bench/Site", "position": [)" +
                 std::to_string(2 + i) + ", 0]}";
    }
    for (int i = 0; i < kWalkers; ++i) {
      objects += R"(, {"name": "Far )" + std::to_string(i) + R"(", "template": "bench/Site", "position": [)" +
                 std::to_string(1900 + 2 * i) + ", 0]}";
    }
  }
  if (scene == Scene::LevelWithHud) {
    objects += R"(, {"id": "hud", "name": "Hud", "template": "hud/LevelHud", "overrides": {
      "#wood/ResourceIndicator": {"resource": "resources/Wood"},
      "#values/ResourceValueDrawer": {"whiteList": ["resources/Wood"], "secondsBetweenResources": 0, "flightDuration": 100000}}})";
  }
  WriteFile(folder / "scenes/Bench.json", "{\"objects\": [" + objects + "]}");
  return folder;
}

// Builds a scene and brings it to a steady busy state in the constructor, so that a benchmark's
// loop times nothing but Frames. A step that fails throws, because a half-built level would give a
// plausible but wrong time.
class BenchLevel {
 public:
  explicit BenchLevel(Scene scene) : _loader(_database) {
    if (!_database.Load(WriteLevel(scene))) throw std::runtime_error(_database.Errors().Text());
    _world.SetSceneLoader(&_loader);
    _world.SetBackend(&_backend);
    if (!_world.LoadSceneNow("Bench")) throw std::runtime_error("scene not built");
    Frames(2);
    // The empty scene has no TaskManager and no sites, so it must leave before the orders.
    if (scene == Scene::Empty) return;
    const auto* job = _database.Find<Vantor::Game::TaskManagement::Task>("tasks/Job");
    auto* manager = Vantor::Game::TaskManagement::TaskManager::ExistingInstance();
    // The near sites first: they take their workers in the first passes.
    for (const std::string prefix : {"Near ", "Far "}) {
      const int count = prefix == "Near " ? kBars : kWalkers;
      for (int i = 0; i < count; ++i) {
        auto* site = LevelObject(prefix + std::to_string(i));
        // One frame runs after each order, so the orders are taken one at a time and the near
        // sites are served before the next is given.
        if (!site || !manager->AddTask(site, job)) throw std::runtime_error("could not order " + prefix);
        Frames(1);
      }
    }
    Frames(120);  // the near workers arrive and work; the far ones walk
    if (scene != Scene::LevelWithHud) return;
    // One progress bar per near site: each new bar takes the site the pointer is over, the bars
    // already shown keep theirs.
    engine::SceneObject* canvas = _world.Find("HudCanvas");
    const auto* barTemplate = _database.FindTemplate("bench/Bar");
    // The bar has to exist before its event is sent: bar 0 is created, then the pointer goes over
    // Near 0, and so on up to Near 9.
    for (int i = 0; i < kBars; ++i) {
      engine::Instantiate(*barTemplate, canvas);
      Vantor::Common::Events::EventManager::Instance()->DispatchEvent(Vantor::Game::Level::LevelMouseEvent(
          Vantor::Game::Level::LevelMouseEventType::MouseOver, LevelObject("Near " + std::to_string(i))));
    }
    // Counts the bars really on show; with fewer than ten the HUD would look cheaper than it is.
    int shown = 0;
    for (auto* bar : _world.FindObjectsOfType<Level::WorkProgressDrawer>()) shown += bar->Shown() ? 1 : 0;
    if (shown < kBars) throw std::runtime_error("progress bars not shown");
    // Thirty numbers that stay in the air.
    auto* values = _world.FindObjectOfType<Level::ResourceValueDrawer>();
    const auto* wood = _database.Find<Vantor::Game::Resources::Resource>("resources/Wood");
    // One call passes thirty equal entries of one wood each, all rising from the first near site.
    values->ShowValues(LevelObject("Near 0")->GetSceneObject(),
                       std::vector<Level::ResourceValueDrawer::Entry>(kFloatingValues, {wood, 1.0f}),
                       Level::ResourceValueDrawerItem::SpentColor);
    Frames(2);
  }
  // Runs before any member is destroyed, so the world shuts down while its loader, backend and
  // content still exist.
  ~BenchLevel() { _world.Shutdown(); }

  // One frame is one World::Step; the benchmarks time a single one per iteration.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) _world.Step();
  }

 private:
  // Gives null both when no object has the name and when the object lacks the component. The
  // method hides the type of the same name inside this class, hence the fully qualified type.
  Vantor::Game::LevelObject::LevelObject* LevelObject(const std::string& name) const {
    engine::SceneObject* object = _world.Find(name);
    return object ? object->GetComponent<Vantor::Game::LevelObject::LevelObject>() : nullptr;
  }

  // The order of these members matters: the loader is built from the database, and the world is
  // given pointers to the loader and the backend. Members are destroyed in reverse, so the world
  // goes first.
  engine::ContentDatabase _database;
  engine::ContentSceneLoader _loader;
  engine::HeadlessBackend _backend;
  engine::World _world;
};

// Does no work; it reports 1/60 s for each iteration, so that the frame budget gets a row the
// ratios can use.
void BM_FrameBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(1.0 / 60.0);
}
// Manual time makes the library add /manual_time to the name, and main has to ask for it with that
// ending.
BENCHMARK(BM_FrameBudget)->UseManualTime();

// The level is built before the loop, so writing files and loading content are not timed.
void BM_EmptySceneFrame(benchmark::State& state) {
  BenchLevel level(Scene::Empty);
  for (auto _ : state) level.Frames(1);
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

// The level without the HUD, which is the denominator for the HUD's own share.
void BM_LevelFrame(benchmark::State& state) {
  BenchLevel level(Scene::Level);
  for (auto _ : state) level.Frames(1);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

// The same level with the HUD, its ten bars and thirty numbers already showing when timing starts.
void BM_LevelFrameWithHud(benchmark::State& state) {
  BenchLevel level(Scene::LevelWithHud);
  for (auto _ : state) level.Frames(1);
}
BENCHMARK(BM_LevelFrameWithHud)->Unit(benchmark::kMicrosecond);

// The ratios, and the HUD's own share: the frame with it less the frame without, over the latter.
class HudReporter : public bench::RatioReporter {
 public:
  using RatioReporter::RatioReporter;
  // Keeps real time per iteration in nanoseconds: 0.5 s over 1000 iterations is stored as 500000.
  // Aggregate rows such as means are skipped, as are failed runs, and when a benchmark is repeated
  // the last run stays.
  void ReportRuns(const std::vector<Run>& runs) override {
    RatioReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      _perIteration[run.run_name.str()] = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
    }
  }
  void Finalize() override {
    RatioReporter::Finalize();
    const auto with = _perIteration.find("BM_LevelFrameWithHud");
    const auto without = _perIteration.find("BM_LevelFrame");
    // A command-line filter may have left out either benchmark, and then the row is not printed.
    // The last test also keeps the division below from a zero denominator.
    if (with == _perIteration.end() || without == _perIteration.end() || without->second <= 0.0) return;
    // With 300000 ns against 200000 ns this prints a cost of 100000.0, the bare frame's 200000.0
    // and the share 0.50.
    std::printf("%-44s %14.1f %14.1f %9.2f\n", "HUD's own cost / bare level frame", with->second - without->second,
                without->second, (with->second - without->second) / without->second);
    std::fflush(stdout);
  }

 private:
  std::map<std::string, double> _perIteration;
};

}  // namespace

int main(int argc, char** argv) {
  bench::BenchSandbox::Root();  // before anything reads or writes a user folder
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  HudReporter reporter({{"level with HUD / bare level frame", "BM_LevelFrameWithHud", "BM_LevelFrame"},
                        {"level with HUD / empty scene frame", "BM_LevelFrameWithHud", "BM_EmptySceneFrame"},
                        {"bare level frame / empty scene frame", "BM_LevelFrame", "BM_EmptySceneFrame"},
                        {"level with HUD / 16.7 ms frame", "BM_LevelFrameWithHud", "BM_FrameBudget/manual_time"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
