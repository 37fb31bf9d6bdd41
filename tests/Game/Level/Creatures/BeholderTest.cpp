// Petrifying eyes, their targets, the stones and the druid, through the real behaviours.

#include "Game/Level/Creatures/Beholder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Level/AvailableWorkerController.h"
#include "Game/Level/Creatures/BeholderTarget.h"
#include "Game/Level/Creatures/StonedUnit.h"
#include "Game/Level/DruidComponent.h"
#include "Game/Level/DruidEvent.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/HudWorld.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "support/SceneLookups.h"
#include "support/level/LevelTestWorld.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::Creatures::BeholderTarget;
using Vantor::Game::LevelObject::LevelObject;

const char* kEyesAssets = R"([
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/Eyes", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
   "levelEndTrigger": "triggers/Complete"},
  {"id": "bonuses/Shield", "type": "LevelTimeSpeedBonus", "duration": 5, "speedModifier": 1}
])";

const char* kEyesTemplates = R"([
  {"id": "test/Stone", "object": {"name": "Stone", "components": [{"type": "StonedUnit"}]}}
])";

std::string Statue(const std::string& name, float x, int luckyChance = 0) {
  return R"({"id": ")" + name + R"(", "name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0], "components": [
    {"type": "CircleCollider2D", "radius": 0.2},
    {"type": "LevelObject", "currentStateName": "Walk", "states": [{"name": "Walk"}, {"name": "Hide"}, {"name": "Stone"}]},
    {"type": "BeholderTarget", "LUCKY_CHANCE": )" + std::to_string(luckyChance) + R"(, "states": ["Walk"], "catchedState": "Stone",
     "shieldBonus": "bonuses/Shield", "circleCollider": "#)" + name + R"(/CircleCollider2D", "stonePrefab": "test/Stone"}]})";
}

const char* kEyes = R"({"id": "eyes", "name": "Eyes", "position": [0, 0], "components": [
    {"type": "LevelObject", "currentStateName": "Sleep", "states": [{"name": "Sleep"}, {"name": "Fire"}]},
    {"type": "Beholder", "radius": 2}]})";

struct EyesRun {
  explicit EyesRun(const std::string& objects, const std::vector<std::string>& flags = {}) : game(Content(objects), 1) {
    for (const std::string& flag : flags) game.Player()->SavePersistentResourceCount(flag, 1.0f);
    EXPECT_TRUE(game.Build()) << game.database.Errors().Text();
    game.world.Step();
  }
  static leveltest::LevelContent Content(const std::string& objects) {
    leveltest::LevelContent content;
    content.assets = kEyesAssets;
    content.templates = kEyesTemplates;
    content.objects = gameleveltest::LevelScene("levels/Eyes", objects);
    return content;
  }
  std::string State(const std::string& name) const { return game.ComponentOn<LevelObject>(name)->CurrentStateName(); }
  void Set(const std::string& name, const std::string& state) const { game.ComponentOn<LevelObject>(name)->SetCurrentStateName(state); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) game.world.Step();
  }

  GameLevelWorld game;
};

// A target exactly radius away is caught, one a little farther is not; a target in a state the
// eyes do not catch stays.
TEST(BeholderTest, CatchesTargetsWithinTheRadiusInTheirCatchableStates) {
  EyesRun run(std::string(kEyes) + ", " + Statue("AtTheEdge", 2.0f) + ", " + Statue("Beyond", 2.01f) + ", " + Statue("Hidden", 1.0f));
  run.Set("Hidden", "Hide");
  run.Set("Eyes", "Fire");
  run.Steps(2);
  EXPECT_EQ(run.State("AtTheEdge"), "Stone");
  EXPECT_EQ(run.State("Beyond"), "Walk");
  EXPECT_EQ(run.State("Hidden"), "Hide");
  // The targets were picked when the eyes opened: one that becomes catchable later is not among them.
  run.Set("Hidden", "Walk");
  run.Steps(2);
  EXPECT_EQ(run.State("Hidden"), "Walk");
}

// With its shield bonus active a target is never caught; with the lucky shield it escapes by the
// seeded roll: always at LUCKY_CHANCE 100, never at 0.
TEST(BeholderTest, ShieldsAndTheLuckyShieldAtChanceZeroAndHundred) {
  struct Case {
    int luckyChance;
    bool luckyFlag;
    bool shield;
    bool caught;
  };
  const std::vector<Case> cases = {{100, true, false, false}, {0, true, false, true}, {100, false, false, true}, {0, false, true, false}};
  for (const Case& c : cases) {
    EyesRun run(std::string(kEyes) + ", " + Statue("Statue", 1.0f, c.luckyChance),
                c.luckyFlag ? std::vector<std::string>{BeholderTarget::LUCKY_SHIELD} : std::vector<std::string>{});
    if (c.shield) run.game.Asset<Vantor::Game::Bonuses::Bonus>("bonuses/Shield")->Activate();
    run.Set("Eyes", "Fire");
    run.Steps(20);  // a catch is tried at every physics step
    EXPECT_EQ(run.State("Statue") == "Stone", c.caught) << c.luckyChance << " " << c.luckyFlag << " " << c.shield;
  }
}

// Turned to stone, the target leaves a stone in its place and is gone; its collider is off first.
TEST(BeholderTest, DoStoneLeavesAStoneWhereTheTargetStood) {
  EyesRun run(std::string(kEyes) + ", " + Statue("Statue", 1.5f));
  int caught = 0;
  const int key = BeholderTarget::TargetCaugthHandler.Add([&caught] { ++caught; });
  auto* target = run.game.ComponentOn<BeholderTarget>("Statue");
  target->DoStone();
  target->DoStone();  // a second call on the way out does nothing
  BeholderTarget::TargetCaugthHandler.Remove(key);
  EXPECT_EQ(caught, 1);
  run.Steps(1);
  EXPECT_EQ(testsupport::FindAny(run.game.world, "Statue"), nullptr);
  engine::SceneObject* stone = testsupport::FindAny(run.game.world, "Stone");
  ASSERT_NE(stone, nullptr);
  EXPECT_FLOAT_EQ(stone->GetTransform().Position().x, 1.5f);
}

// A target destroyed while the eyes stare drops out of their list.
TEST(BeholderTest, ADestroyedTargetDropsOutOfTheEyesList) {
  EyesRun run(std::string(kEyes) + ", " + Statue("Statue", 1.0f) + ", " + Statue("Other", 3.0f));
  run.Set("Eyes", "Fire");
  run.game.world.Destroy(testsupport::FindAny(run.game.world, "Statue"));
  run.Steps(3);
  const auto& targets = run.game.ComponentOn<Level::Creatures::Beholder>("Eyes")->Targets();
  EXPECT_EQ(std::count_if(targets.begin(), targets.end(), [](const auto& t) { return static_cast<bool>(t); }), 1);
}

// A stone taken away during the level raises UnstonedHandler; the idle-workers view counts again.
TEST(StonedUnitTest, AStoneTakenAwayDuringTheLevelGivesItsWorkerBack) {
  hudtest::HudWorld hud(R"(, {"id": "stone", "name": "Stone", "components": [{"type": "StonedUnit"}]})");
  hud.Seconds(1.2);
  ASSERT_TRUE(hud.GameLevel()->Started());
  int freed = 0;
  const int key = Level::Creatures::StonedUnit::UnstonedHandler.Add([&freed] { ++freed; });
  auto* controller = hud.ComponentOn<Level::AvailableWorkerController>("IdleWorkers");
  EXPECT_EQ(controller->IdleCount(), 2);
  hud.world.Destroy(hud.Object("Stone"));
  hud.Frames(1);
  Level::Creatures::StonedUnit::UnstonedHandler.Remove(key);
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(controller->IdleCount(), 2);
}

// A caught worker's own task and every task listing it are cancelled; it all but stands still.
TEST(BeholderTest, ACaughtWorkerLeavesItsTasksAndAllButStops) {
  hudtest::HudWorld hud("", 1,
                        {R"("template": "units/Worker", "position": [1, 0]})",
                         R"("template": "units/Worker", "position": [1, 0], "components": [
                           {"type": "BeholderTarget", "states": ["ToTask", "Working"], "catchedState": "Home"}]})"});
  hud.Seconds(1.2);
  ASSERT_NE(hud.Order("BuildMill", "Mill"), nullptr);
  hud.Frames(2);
  auto* manager = Vantor::Game::TaskManagement::TaskManager::Instance();
  ASSERT_EQ(manager->TasksQueue().size(), 1u);
  auto* target = hud.ComponentOn<BeholderTarget>("Worker 2");
  ASSERT_TRUE(target->IsTarget()) << hud.LevelObject("Worker 2")->CurrentStateName();
  EXPECT_TRUE(target->IsWorker());
  target->Catch();
  EXPECT_TRUE(manager->TasksQueue().empty());
  EXPECT_EQ(hud.LevelObject("Worker 2")->CurrentStateName(), "Home");
  EXPECT_FLOAT_EQ(hud.ComponentOn<Vantor::Game::NavGraph::NavGraphAgent>("Worker 2")->Speed(), BeholderTarget::CaughtSpeed);
}

const char* kDruid = R"({"id": "druid", "name": "Druid", "components": [
    {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle"}, {"name": "Processing"}, {"name": "Fire"}, {"name": "Fired"}]},
    {"type": "DruidComponent", "AttackWorkers": false, "processingTime": 1}]})";

// Processing gathers power for processingTime, then the druid turns "Fire"; "Fired" catches one
// target, the one the seeded draw points at or the next catchable after it, and the druid idles.
TEST(DruidTest, ProcessesFiresAndCatchesOneTargetFromTheSeededDraw) {
  const auto firstCaught = [](std::uint32_t seed) {
    EyesRun run(std::string(kDruid) + ", " + Statue("A", 5) + ", " + Statue("B", 6) + ", " + Statue("C", 7));
    leveltest::EventLog<Level::DruidEvent> events;
    engine::Random::SetSeed(seed);
    run.Set("Druid", "Processing");
    auto* druid = run.game.ComponentOn<Level::DruidComponent>("Druid");
    EXPECT_EQ(druid->State(), Level::DruidComponent::GizbornMechanismState::Processing);
    run.Steps(5);
    EXPECT_NEAR(druid->Ratio(), 0.5f, 0.11f);
    run.Steps(7);
    EXPECT_EQ(run.State("Druid"), "Fire");
    EXPECT_EQ(events.subtypes.front(), Level::DruidEventType::Processing);
    EXPECT_EQ(events.subtypes.back(), Level::DruidEventType::Fire);
    EXPECT_GE(std::count(events.subtypes.begin(), events.subtypes.end(), Level::DruidEventType::Update), 9);
    run.Set("Druid", "Fired");
    EXPECT_EQ(run.State("Druid"), "Idle");
    std::string caught;
    for (const char* name : {"A", "B", "C"}) {
      if (run.State(name) == "Stone") caught += name;
    }
    EXPECT_EQ(caught.size(), 1u);
    EXPECT_EQ(druid->targets.size(), 2u);
    return caught;
  };
  EXPECT_EQ(firstCaught(5), firstCaught(5));
  std::string seen;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) seen += firstCaught(seed);
  EXPECT_NE(seen.find('A'), std::string::npos);
  EXPECT_NE(seen.find('C'), std::string::npos);
}

// With nothing to catch the druid goes back to "Idle"; firing with no targets is a logged no-op.
TEST(DruidTest, WithoutTargetsTheDruidIdlesAndFiringCatchesNothing) {
  EyesRun run(std::string(kDruid) + ", " + Statue("A", 5));
  run.Set("A", "Hide");
  run.Set("Druid", "Processing");
  EXPECT_EQ(run.State("Druid"), "Idle");
  EXPECT_TRUE(run.game.ComponentOn<Level::DruidComponent>("Druid")->targets.empty());
  run.Set("Druid", "Fired");
  EXPECT_EQ(run.State("Druid"), "Idle");
  EXPECT_EQ(run.State("A"), "Hide");
  // The druid's walk gives up after one round when no collected target is catchable any more.
  run.Set("A", "Walk");
  run.Set("Druid", "Idle");
  run.Set("A", "Hide");
  run.Set("Druid", "Fired");
  EXPECT_EQ(run.State("A"), "Hide");
}

}  // namespace
