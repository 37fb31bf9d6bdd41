#include "Game/Level/Autoplay/AutoplayStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/World.h"

namespace {

using Level::Autoplay::AutoplayOrder;
using Level::Autoplay::AutoplayStrategy;
using Vantor::Common::Events::EventManager;
using Vantor::Game::TaskManagement::TaskInQueueEvent;
using Vantor::Game::TaskManagement::TaskManager;
using Vantor::Game::TaskManagement::TaskManagerEventType;

constexpr int kAutoplayStrategyNormal = 1;
constexpr double kAutoplayStrategyFrameSeconds = 0.05;

// A shipped level from content/, played by a player on the normal difficulty whose profiles live
// in a temporary folder; frames of a twentieth of a second.
class ShippedLevel {
 public:
  explicit ShippedLevel(const std::string& scene)
      : name(scene), run(std::filesystem::path(KESTRA_SOURCE_DIR) / "content", kAutoplayStrategyNormal, kAutoplayStrategyFrameSeconds), world(run.world) {
    built = run.loaded && world.LoadSceneNow(scene);
    EXPECT_TRUE(built) << scene;
    EventManager::Instance()->AddEventListener<TaskInQueueEvent>(this, &ShippedLevel::OnTaskEvent);
  }
  ~ShippedLevel() {
    if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<TaskInQueueEvent>(this, &ShippedLevel::OnTaskEvent);
  }

  Level::KestraLevel* GameLevel() const { return Level::KestraLevel::ExistingInstance(); }
  void RunUntilStarted() {
    for (int guard = 0; guard < 200 && !GameLevel()->Started(); ++guard) world.Step();
  }
  // What the strategy would order now, as "object: task" lines.
  std::vector<std::string> Candidates() const {
    std::vector<std::string> lines;
    for (const AutoplayOrder& order : AutoplayStrategy().Candidates()) {
      lines.push_back(order.target->GetSceneObject().Name() + ": " + order.task->Id());
    }
    return lines;
  }
  void OnTaskEvent(const TaskInQueueEvent& event) {
    if (event.EventSubtype() == TaskManagerEventType::TaskQueued && event.Target()) ++queued[event.Target()->GetTask()->Id()];
  }
  // With KESTRA_LEVEL_SCREENSHOTS naming a folder, the frame after each of these level times is
  // saved there as "<scene>-<seconds>s.png" (drawing in software makes the run much slower).
  void ScreenshotAt(float levelTime) {
    const char* folder = std::getenv("KESTRA_LEVEL_SCREENSHOTS");
    if (!folder) return;
    std::string file = name + "-" + std::to_string(static_cast<int>(levelTime)) + "s.png";
    std::replace(file.begin(), file.end(), ' ', '_');
    std::string error;
    EXPECT_TRUE(run.backend.RequestScreenshot(std::filesystem::path(folder) / file, 1, error)) << error;
  }
  // Orders as the strategy says, every frame, until the level is complete or `seconds` of level
  // time have passed; the orders given, in order.
  std::vector<std::string> Play(float seconds) {
    std::vector<std::string> given;
    const AutoplayStrategy strategy;
    const std::vector<float> shots{0.0f, seconds * 0.1f, seconds * 0.25f};
    size_t shot = 0;
    while (!GameLevel()->Complete() && GameLevel()->CurrentLevelTime() <= seconds) {
      if (shot < shots.size() && GameLevel()->Started() && GameLevel()->CurrentLevelTime() >= shots[shot]) ScreenshotAt(shots[shot++]);
      if (GameLevel()->Started()) {
        while (std::optional<AutoplayOrder> order = strategy.NextOrder()) {
          if (!TaskManager::Instance()->AddTask(order->target.Get(), order->task)) break;
          given.push_back(order->target->GetSceneObject().Name() + ": " + order->task->Id());
        }
      }
      world.Step();
    }
    if (GameLevel()->Complete()) {
      ScreenshotAt(GameLevel()->CurrentLevelTime());
      world.Step();
    }
    return given;
  }

  std::string name;
  std::map<std::string, int> queued;  // tasks queued, by id, whoever ordered them
  gameleveltest::GameLevelWorld run;
  engine::World& world;
  bool built = false;
};

struct LevelCase {
  const char* scene;
  std::vector<std::string> firstCandidates;
};

class ShippedLevelAutoplayTest : public ::testing::TestWithParam<LevelCase> {};

// At the start only what a worker can reach and the level can pay is worth ordering.
TEST_P(ShippedLevelAutoplayTest, AtTheStartOnlyTheReachableAndAffordableIsOffered) {
  ShippedLevel level(GetParam().scene);
  ASSERT_TRUE(level.built);
  level.RunUntilStarted();
  EXPECT_EQ(level.Candidates(), GetParam().firstCandidates);
}

// Played greedily through the task manager, as a player would order, the level is won within its
// one-star time.
TEST_P(ShippedLevelAutoplayTest, TheGreedyStrategyWinsWithinTheOneStarTime) {
  ShippedLevel level(GetParam().scene);
  ASSERT_TRUE(level.built);
  const Level::KestraLevelConfig* config = level.GameLevel()->GameConfig();
  ASSERT_NE(config, nullptr);

  const std::vector<std::string> orders = level.Play(config->OneStarTime());

  ASSERT_TRUE(level.GameLevel()->Complete()) << ::testing::PrintToString(orders);
  const float time = level.GameLevel()->CurrentLevelTime();
  EXPECT_LT(time, config->OneStarTime());
  ASSERT_TRUE(level.GameLevel()->StarsCount().has_value());
  EXPECT_GE(*level.GameLevel()->StarsCount(), 1);
  RecordProperty("levelTime", std::to_string(time));
  std::cout << GetParam().scene << ": won in " << time << " s with " << *level.GameLevel()->StarsCount()
            << " stars; orders " << ::testing::PrintToString(orders) << "\n";
}

// An object with a queued task is left alone, and a won level asks for nothing more.
TEST(AutoplayStrategyTest, NothingMoreOnABusyObjectOrAWonLevel) {
  ShippedLevel level("Level 1");
  ASSERT_TRUE(level.built);
  level.RunUntilStarted();
  const std::optional<AutoplayOrder> first = AutoplayStrategy().NextOrder();
  ASSERT_TRUE(first.has_value());
  ASSERT_NE(TaskManager::Instance()->AddTask(first->target.Get(), first->task), nullptr);
  // The tree is being cleared; the shrine waits for its wood.
  EXPECT_EQ(level.Candidates(), std::vector<std::string>{});

  level.Play(level.GameLevel()->GameConfig()->OneStarTime());
  ASSERT_TRUE(level.GameLevel()->Complete());
  EXPECT_FALSE(AutoplayStrategy().NextOrder().has_value());
}

// Level 2's sawmill names sawing as the follow-up of its building: the task manager orders the first
// sawing itself, so the player's sawing orders are one fewer than the sawings queued.
TEST(ShippedLevelFollowUpTest, TheFinishedSawmillStartsSawingByItself) {
  ShippedLevel level("Level 2");
  ASSERT_TRUE(level.built);
  const std::vector<std::string> orders = level.Play(level.GameLevel()->GameConfig()->OneStarTime());
  ASSERT_TRUE(level.GameLevel()->Complete());
  const auto byPlayer = std::count(orders.begin(), orders.end(), std::string("Sawmill: tasks/SawLogs"));
  EXPECT_EQ(level.queued["tasks/SawLogs"], byPlayer + 1);
  EXPECT_EQ(level.queued["tasks/BuildSawmill"], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ShippedLevelAutoplayTest,
    ::testing::Values(LevelCase{"Level 1", {"Fallen tree: tasks/ClearTree"}},
                      LevelCase{"Level 2", {"Boulder: tasks/ClearBoulder"}},
                      LevelCase{"Level 3", {"Thorn bush: tasks/ClearThorns"}}),
    [](const ::testing::TestParamInfo<LevelCase>& info) {
      std::string name = info.param.scene;
      name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
      return name;
    });

}  // namespace

namespace {

// With the road open and no wood on its way, the shrine's missing wood is fetched at the camp: of
// the camp's two errands the strategy wants the one that brings wood.
TEST(AutoplayStrategyRingTest, GoodsAnOrderLacksAreFetchedByTheFittingErrand) {
  ShippedLevel level("Level 1");
  ASSERT_TRUE(level.built);
  level.RunUntilStarted();
  engine::SceneObject* tree = level.world.Find("Fallen tree");
  ASSERT_NE(tree, nullptr);
  level.world.Destroy(tree);
  level.world.Step();

  EXPECT_EQ(level.Candidates(), std::vector<std::string>{"Camp: tasks/FetchWood"});

  auto* camp = level.world.Find("Camp")->GetComponent<Vantor::Game::LevelObject::LevelObject>();
  ASSERT_NE(TaskManager::Instance()->AddTask(camp, level.run.Asset<Vantor::Game::TaskManagement::Task>("tasks/FetchWood")),
            nullptr);
  // The camp is busy with its errand, and the shrine still waits for wood.
  EXPECT_EQ(level.Candidates(), std::vector<std::string>{});
}

}  // namespace
