#include "Game/Level/Autoplay/AutoplayBot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Level/Bonuses/BonusButtonEvent.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Map/Map.h"
#include "Game/Presentation/MovableCamera.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Files.h"
#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using Level::Autoplay::AutoplayBot;
using Vantor::Common::Events::EventManager;
using Vantor::Game::TaskManagement::TaskInQueueEvent;
using Vantor::Game::TaskManagement::TaskManagerEventType;

constexpr int kNormal = 1;
constexpr double kFrameSeconds = 1.0 / 60.0;
// 72000 frames at 1/60 s are 20 minutes of game time. A bot that gets stuck then fails the
// Finished check instead of looping forever.
constexpr int kFrameLimit = 60 * 60 * 20;

std::filesystem::path ShippedContent() { return std::filesystem::path(KESTRA_SOURCE_DIR) / "content"; }

// The scenes of the project that are levels, in campaign order.
std::vector<std::string> ShippedLevels() {
  engine::ContentDatabase database;
  // An EXPECT, because ASSERT macros cannot be used in a function that returns a value; callers
  // check the list themselves.
  EXPECT_TRUE(database.Load(ShippedContent()));
  std::vector<std::string> levels;
  for (const std::string& scene : database.GetProject().SceneNames()) {
    // Searching back from position 0 matches only at the start of the name: "Level 10" passes this
    // half, "Bonus Level 1" the other, and "Map" neither.
    if (scene.rfind("Level ", 0) == 0 || scene.find("Bonus") != std::string::npos) levels.push_back(scene);
  }
  return levels;
}

// The same, read from the project file alone: the list of level tests is made in every run of the
// test program, where loading the whole content would cost each run seconds.
std::vector<std::string> ProjectLevels() {
  std::vector<std::string> levels;
  const std::optional<std::string> text = engine::Files::ReadAll(ShippedContent() / "project.json");
  if (!text) return levels;
  const nlohmann::json project = nlohmann::json::parse(*text, nullptr, false, true);
  if (!project.is_object() || !project.contains("scenes")) return levels;
  for (const auto& entry : project["scenes"]) {
    const std::string scene = entry.value("name", "");
    if (scene.rfind("Level ", 0) == 0 || scene.find("Bonus") != std::string::npos) levels.push_back(scene);
  }
  return levels;
}

// Counts the tasks queued while it lives: the bot's clicks must reach the task manager.
struct QueuedTasks {
  QueuedTasks() { EventManager::Instance()->AddEventListener<TaskInQueueEvent>(this, &QueuedTasks::OnTask); }
  ~QueuedTasks() {
    // The bus holds a pointer to this object, so the listener must go before the object does.
    // ExistingInstance is asked because the bus may already be gone.
    if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<TaskInQueueEvent>(this, &QueuedTasks::OnTask);
  }
  void OnTask(const TaskInQueueEvent& event) {
    // Other event subtypes are skipped, so the later stages of a task do not add to the count.
    if (event.EventSubtype() == TaskManagerEventType::TaskQueued) ++count;
  }
  int count = 0;
};

// One test a level, so that the levels spread over the test runner's processes.
class AutoplayBotLevelTest : public ::testing::TestWithParam<std::string> {};

TEST_P(AutoplayBotLevelTest, WinsTheShippedLevelWithinItsOneStarTimeByClicking) {
  const std::string& scene = GetParam();
  gameleveltest::GameLevelWorld run(ShippedContent(), kNormal, kFrameSeconds);
  ASSERT_TRUE(run.loaded);
  ASSERT_TRUE(run.world.LoadSceneNow(scene));
  QueuedTasks queued;
  auto* bot = run.world.CreateObject("Autoplay")->AddComponent<AutoplayBot>();
  for (int frame = 0; frame < kFrameLimit && !bot->Finished(); ++frame) run.world.Step();
  ASSERT_TRUE(bot->Finished()) << bot->Status();
  Level::KestraLevel* level = run.GameLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->Complete());
  ASSERT_EQ(bot->Results().size(), 1u);
  EXPECT_GE(bot->Results().front().stars, 1);
  EXPECT_LE(bot->Results().front().levelTime, level->GameConfig()->OneStarTime());
  EXPECT_GT(queued.count, 0);
  // The result is the player's.
  EXPECT_TRUE(run.Player()->GetLevelResult(scene).Complete());
}

INSTANTIATE_TEST_SUITE_P(Shipped, AutoplayBotLevelTest, ::testing::ValuesIn(ProjectLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (char c : info.param) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

// Every level of the project is one of the tests above, and the database lists the same levels.
TEST(AutoplayBotTest, TheLevelTestsCoverEveryLevelOfTheProject) {
  EXPECT_EQ(ProjectLevels(), ShippedLevels());
  EXPECT_FALSE(ProjectLevels().empty());
}

TEST(AutoplayBotTest, DragsTheViewTowardsAnObjectBeyondThePicture) {
  gameleveltest::GameLevelWorld run(ShippedContent(), kNormal, kFrameSeconds);
  ASSERT_TRUE(run.loaded);
  ASSERT_TRUE(run.world.LoadSceneNow("Level 4"));
  for (int i = 0; i < 4; ++i) run.world.Step();
  auto* view = Presentation::MovableCamera::Find();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsInited());
  // Zoomed all the way in and moved to the far left: the storehouse's site (x = 6) is out of sight.
  for (int i = 0; i < 10; ++i) view->ZoomIn();
  for (int i = 0; i < 100; ++i) view->MoveLeft();
  engine::Camera* camera = view->GetCamera();
  const float startX = camera->GetTransform().Position().x;
  EXPECT_LT(startX + camera->OrthographicSize() * camera->Aspect(), 5.0f);
  auto* bot = run.world.CreateObject("Autoplay")->AddComponent<AutoplayBot>();
  for (int frame = 0; frame < kFrameLimit && !bot->Finished(); ++frame) run.world.Step();
  ASSERT_TRUE(bot->Finished()) << bot->Status();
  EXPECT_TRUE(run.GameLevel()->Complete());
  EXPECT_GT(camera->GetTransform().Position().x, startX + 1.0f);
}

// Each bonus button the bot clicks; its clicks go through the pointer, as a person's do.
struct UsedBonuses {
  UsedBonuses() { EventManager::Instance()->AddEventListener<Level::Bonuses::BonusButtonEvent>(this, &UsedBonuses::OnButton); }
  ~UsedBonuses() {
    if (auto* bus = EventManager::ExistingInstance()) {
      bus->RemoveEventListener<Level::Bonuses::BonusButtonEvent>(this, &UsedBonuses::OnButton);
    }
  }
  void OnButton(const Level::Bonuses::BonusButtonEvent& event) {
    if (event.EventSubtype() == Level::Bonuses::BonusButtonEventType::BonusActivated) names.push_back(event.Target()->Name());
  }
  std::vector<std::string> names;
};

// On these levels the bonus the level shows decides the third star; the bot clicks it when ready.
TEST(AutoplayBotTest, ClicksTheReadyBonusButtonsAndEarnsTheStarTheyDecide) {
  for (const auto& [scene, bonus] : std::vector<std::pair<std::string, std::string>>{{"Level 3", "SlowTime"}, {"Level 5", "Rewind"}}) {
    SCOPED_TRACE(scene);
    gameleveltest::GameLevelWorld run(ShippedContent(), kNormal, kFrameSeconds);
    ASSERT_TRUE(run.loaded && run.world.LoadSceneNow(scene));
    UsedBonuses used;
    auto* bot = run.world.CreateObject("Autoplay")->AddComponent<AutoplayBot>();
    for (int frame = 0; frame < kFrameLimit && !bot->Finished(); ++frame) run.world.Step();
    ASSERT_TRUE(bot->Finished()) << bot->Status();
    ASSERT_FALSE(used.names.empty());
    EXPECT_EQ(used.names.front(), bonus);
    EXPECT_LT(bot->Results().front().levelTime, run.GameLevel()->GameConfig()->ThreeStarsTime());
    EXPECT_EQ(bot->Results().front().stars, 3);
  }
}

TEST(AutoplayBotTest, PlaysTheCampaignThroughTheMapAndTheWinWindow) {
  gameleveltest::GameLevelWorld run(ShippedContent(), kNormal, kFrameSeconds);
  ASSERT_TRUE(run.loaded);
  ASSERT_TRUE(run.world.LoadSceneNow("Map"));
  auto* bot = run.world.CreateObject("Autoplay")->AddComponent<AutoplayBot>();
  bot->SetCampaign(true);
  for (int frame = 0; frame < kFrameLimit * 4 && !bot->Finished(); ++frame) run.world.Step();
  ASSERT_TRUE(bot->Finished()) << bot->Status();
  EXPECT_EQ(run.world.ActiveScene().Name(), "Map");
  // Every level button of the map was played, in the map's order, and is complete in the profile.
  auto* map = run.world.FindObjectOfType<Map::Map>();
  ASSERT_NE(map, nullptr);
  std::vector<std::string> played;
  for (const auto& row : bot->Results()) played.push_back(row.scene);
  std::vector<std::string> buttons;
  for (const Map::LevelButton* button : map->LevelButtons()) buttons.push_back(button->LevelScene());
  EXPECT_EQ(played, buttons);
  // Every level of the campaign, each bonus level after the level that hands over its key (Levels 10,
  // 22 and 24) once the levels before it on the map are won.
  const std::vector<std::string> campaign{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6",
                                          "Level 7", "Level 8", "Level 9", "Level 10", "Level 11", "Level 12", "Level 13", "Level 14", "Level 15",
                                          "Level 16", "Level 17", "Level 18", "Level 19", "Level 20", "Bonus Level 1", "Level 21",
                                          "Level 22", "Bonus Level 2", "Level 23", "Level 24", "Bonus Level 3"};
  EXPECT_EQ(played, campaign);
  EXPECT_EQ(played, ShippedLevels());
  for (const std::string& scene : campaign) EXPECT_TRUE(run.Player()->GetLevelResult(scene).Complete()) << scene;
  for (const char* key : {"GoldenKey", "SilverKey", "BronzeKey"}) EXPECT_GE(run.Player()->GetPersistentResourceCount(key), 1.0f) << key;
}

TEST(AutoplayBotTest, ScrollsTheMapWithItsArrowToAButtonOutOfView) {
  gameleveltest::GameLevelWorld run(ShippedContent(), kNormal, kFrameSeconds);
  ASSERT_TRUE(run.loaded);
  for (const std::string& scene : ShippedLevels()) {
    if (scene.find("Bonus") != std::string::npos) continue;
    Profile::LevelResult& result = run.Player()->GetLevelResult(scene);
    result.SetComplete(true);
    result.SetStarsCount(2);
  }
  run.Player()->SavePersistentResourceCount("GoldenKey", 1.0f);
  // This player has seen the comics of the campaign on earlier visits: the map shows at once.
  run.Player()->SavePersistentResourceCount("comicsLevel 1", 1.0f);
  run.Player()->SavePersistentResourceCount("comicsLevel 24", 1.0f);
  ASSERT_TRUE(run.world.LoadSceneNow("Map"));
  for (int frame = 0; frame < 5; ++frame) run.world.Step();
  // The map opens on the last level; scrolled back to its start, the bonus island lies beyond the
  // right edge of the screen.
  auto* view = run.world.FindObjectOfType<engine::ui::ScrollRect>();
  ASSERT_NE(view, nullptr);
  view->SetNormalizedPosition({0.0f, view->NormalizedPosition().y});
  run.world.Step();
  const float opened = view->NormalizedPosition().x;
  engine::SceneObject* bonus = run.world.Find("Bonus Level 1 button");
  ASSERT_NE(bonus, nullptr);
  EXPECT_GT(engine::ui::RectTransform::Of(*bonus).WorldRect().x, static_cast<float>(engine::Screen::Width()));
  auto* bot = run.world.CreateObject("Autoplay")->AddComponent<AutoplayBot>();
  engine::Ref<engine::ui::ScrollRect> scrolled(view);
  float furthest = opened;
  for (int frame = 0; frame < 60 * 20 && run.world.ActiveScene().Name() == "Map"; ++frame) {
    run.world.Step();
    if (auto* live = scrolled.Get()) furthest = std::max(furthest, live->NormalizedPosition().x);
  }
  EXPECT_GT(furthest, opened);  // the arrow moved the map to the right
  EXPECT_EQ(run.world.ActiveScene().Name(), "Bonus Level 1") << bot->Status();
}

}  // namespace
