// The shipped levels of the light puzzle and the enchanted ford, played by the autoplay strategy:
// what their creatures, hazards and puzzles do on the way to the win.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Game/Level/Autoplay/AutoplayStrategy.h"
#include "Game/Level/Creatures/ChessPawn.h"
#include "Game/Level/Creatures/Goat.h"
#include "Game/Level/Creatures/StonedUnit.h"
#include "Game/Level/Briefing.h"
#include "Game/Level/Dialogs/DialogsUI.h"
#include "Game/Level/DruidComponent.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/Hazards/DebuffableComponent.h"
#include "Game/Level/Hazards/PortalableUnit.h"
#include "Game/Level/Hazards/SlowableUnit.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/Puzzles/EpicLift.h"
#include "Vantor/Game/LevelObject/Components/Health/HealthComponent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/LevelObjectState.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "support/SceneLookups.h"

namespace {

using Level::Hazards::PortalableUnit;
using UnitState = PortalableUnit::UnitState;

const std::filesystem::path kShippedContent = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

struct ShippedRun {
  explicit ShippedRun(const std::string& scene) : run(kShippedContent, 1, 0.05) {
    engine::Random::SetSeed(1);
    EXPECT_TRUE(run.loaded && run.world.LoadSceneNow(scene)) << run.database.Errors().Text();
    level = Level::KestraLevel::ExistingInstance();
  }
  // One frame of play: the briefing and the story's dialogs read, the strategy's orders given, then a step.
  void Frame() {
    for (auto* briefing : run.world.FindObjectsOfType<Level::Briefing>()) briefing->Close();
    for (auto* dialogs : run.world.FindObjectsOfType<Level::Dialogs::DialogsUI>()) {
      if (dialogs->IsShowing()) dialogs->Hide();
    }
    if (level->Started()) {
      while (std::optional<Level::Autoplay::AutoplayOrder> order = strategy.NextOrder()) {
        if (!Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(order->target.Get(), order->task)) break;
      }
    }
    run.world.Step();
  }
  // The rock by the camp crumbles under the player's clicks, which the strategy does not give.
  void ClickAway(const std::string& name) {
    while (!level->Started()) Frame();
    Frame();
    auto* health = testsupport::ComponentOnFound<Vantor::Game::LevelObject::Components::Health::HealthComponent>(run.world, name);
    ASSERT_NE(health, nullptr) << name;
    health->Modify(-100.0f);
    Frame();
    EXPECT_EQ(testsupport::FindAny(run.world, name), nullptr) << name;
  }
  std::string State(const std::string& name) const {
    return testsupport::ComponentOnFound<Vantor::Game::LevelObject::LevelObject>(run.world, name)->CurrentStateName();
  }

  gameleveltest::GameLevelWorld run;
  Level::KestraLevel* level = nullptr;
  Level::Autoplay::AutoplayStrategy strategy;
};

// The porters run invisible and fast between the portals, crawl through the gum, and the set net
// catches a fish: the level is won within its one-star time. The trickster casts on the way, and
// each curse shows: slow feet or slow hands over a porter, or the blight over the olive tree.
TEST(ShippedCreatureLevelsTest, TheFordsPortalsCarryTheGumSlowsAndTheNetCatches) {
  ShippedRun ford("Level 18");
  ASSERT_NE(ford.level, nullptr);
  bool portaled = false;
  bool slowed = false;
  float fastest = 0.0f;
  std::string casts;
  bool slowFeet = false;
  bool slowHands = false;
  bool blight = false;
  bool stretched = false;
  using Mode = Level::Hazards::DebuffableComponent::SpeedMode;
  const float limit = ford.level->GameConfig()->OneStarTime();
  while (!ford.level->Complete() && ford.level->CurrentLevelTime() <= limit) {
    ford.Frame();
    for (auto* unit : ford.run.world.FindObjectsOfType<PortalableUnit>()) {
      if (unit->State() != UnitState::InPortal) continue;
      portaled = true;
      fastest = std::max(fastest, unit->GetSceneObject().GetComponent<Vantor::Game::NavGraph::NavGraphAgent>()->Speed());
    }
    for (auto* unit : ford.run.world.FindObjectsOfType<Level::Hazards::SlowableUnit>()) slowed |= unit->State() == UnitState::InPortal;
    const std::string trickster = ford.State("Trickster");
    if (trickster.rfind("Cast", 0) == 0 && casts.find(trickster.back()) == std::string::npos) casts += trickster.back();
    for (auto* porter : ford.run.world.FindObjectsOfType<Level::Hazards::DebuffableComponent>()) {
      slowFeet |= porter->moveSpeed == Mode::Slow;
      slowHands |= porter->workSpeed == Mode::Slow;
    }
    blight |= testsupport::FindAny(ford.run.world, "Blight cloud")->ActiveSelf();
    stretched |= ford.State("Bubble gum") == "Stretch";
  }
  EXPECT_TRUE(stretched) << "the gum hears each foot stuck in it through the druid's trigger";
  ASSERT_FALSE(casts.empty()) << "the trickster cast nothing";
  EXPECT_EQ(casts.find('1') != std::string::npos, slowFeet) << casts;
  EXPECT_EQ(casts.find('2') != std::string::npos, slowHands) << casts;
  if (casts.find('3') == std::string::npos) {
    EXPECT_FALSE(blight) << casts;
  }
  EXPECT_TRUE(ford.level->Complete());
  EXPECT_TRUE(portaled);
  EXPECT_FLOAT_EQ(fastest, PortalableUnit::MAX_SPEED);
  EXPECT_TRUE(slowed);
  EXPECT_EQ(ford.State("Net"), "Final");
}

// The gems carry the ray to the temple, which opens once, and one pull of the lever raises the
// porch's three columns; the goat leaps on meanwhile, and the gorgon's gaze turns a porter to stone
// for a while: the stone crumbles and the level ends with both porters.
TEST(ShippedCreatureLevelsTest, TheTemplesGemsLightItAndTheGoatLeaps) {
  ShippedRun temple("Level 17");
  ASSERT_NE(temple.level, nullptr);
  auto* goat = testsupport::ComponentOnFound<Level::Creatures::Goat>(temple.run.world, "Goat");
  ASSERT_NE(goat, nullptr);
  auto* start = goat->CurrentPoint();
  bool leapt = false;
  bool stoned = false;
  const float limit = temple.level->GameConfig()->OneStarTime();
  while (!temple.level->Complete() && temple.level->CurrentLevelTime() <= limit) {
    temple.Frame();
    leapt |= goat->CurrentPoint() != start;
    stoned |= !temple.run.world.FindObjectsOfType<Level::Creatures::StonedUnit>().empty();
  }
  EXPECT_TRUE(stoned);
  EXPECT_EQ(temple.run.world.FindObjectsOfType<Vantor::Game::LevelObject::Components::Worker::WorkerComponent>().size(), 2u);
  EXPECT_TRUE(temple.level->Complete());
  EXPECT_TRUE(leapt);
  EXPECT_EQ(temple.State("Temple of light"), "Open");
  for (const char* column : {"Porch column 1", "Porch column 2", "Porch column 3"}) EXPECT_EQ(temple.State(column), "Up") << column;
  EXPECT_TRUE(testsupport::ComponentOnFound<Level::Puzzles::EpicLift>(temple.run.world, "Temple lift")->IsActivated());
  for (int i = 0; i < 40; ++i) temple.run.world.Step();  // the ray settles after the left gem's flash
  EXPECT_TRUE(testsupport::FindAny(temple.run.world, "ray6")->ActiveSelf());
  EXPECT_FALSE(testsupport::FindAny(temple.run.world, "ray5")->ActiveSelf());
}

// The quarry's druid charges while the bot's porters walk and turns one to stone; once the builder is
// ordered to him he stops at once, and calmed he charges no more.
TEST(ShippedCreatureLevelsTest, TheQuarrysDruidStonesAWalkingPorterUntilTheBuilderCalmsHim) {
  ShippedRun quarry("Level 21");
  ASSERT_NE(quarry.level, nullptr);
  quarry.ClickAway("Cracked rock");
  auto* druid = testsupport::ComponentOnFound<Level::DruidComponent>(quarry.run.world, "Druid");
  ASSERT_NE(druid, nullptr);
  bool charged = false;
  bool stoned = false;
  for (int frame = 0; frame < 600 && !stoned; ++frame) {
    quarry.Frame();
    charged |= druid->State() == Level::DruidComponent::GizbornMechanismState::Processing;
    stoned |= !quarry.run.world.FindObjectsOfType<Level::Creatures::StonedUnit>().empty();
  }
  EXPECT_TRUE(charged);
  ASSERT_TRUE(stoned) << "no porter turned to stone in 30 s of play";
  auto* object = druid->Gizborn();
  for (int frame = 0; frame < 200 && object->CurrentStateName() != "Idle"; ++frame) quarry.run.world.Step();
  ASSERT_EQ(object->CurrentStateName(), "Idle");
  const auto& tasks = object->CurrentState()->Tasks();
  ASSERT_EQ(tasks.size(), 1u);
  // The loaf he is calmed with, and the builder back from whatever the bot had him do.
  quarry.level->AddResources(quarry.run.database.Find<Vantor::Game::Resources::Resource>("resources/Food"), 1.0f);
  for (int frame = 0; frame < 400 && !tasks.front()->IsTaskAvailable(object); ++frame) quarry.run.world.Step();
  ASSERT_TRUE(Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(object, tasks.front()));
  EXPECT_EQ(quarry.State("Druid"), "Calming");
  for (int frame = 0; frame < 400 && quarry.State("Druid") != "Calmed"; ++frame) quarry.run.world.Step();
  EXPECT_EQ(quarry.State("Druid"), "Calmed");
  for (int frame = 0; frame < 200; ++frame) quarry.Frame();
  EXPECT_EQ(quarry.State("Druid"), "Calmed");
  EXPECT_EQ(druid->State(), Level::DruidComponent::GizbornMechanismState::Idle);
}

// Woken by the bot, the salt road's stone pawn marches square by square; it waits at the vines until
// the salt withers them, strikes on the marked square beside the altar, and its blow lights the altar.
TEST(ShippedCreatureLevelsTest, TheSaltRoadsPawnMarchesPastTheWitheredVinesAndItsBlowLightsTheAltar) {
  ShippedRun road("Level 23");
  ASSERT_NE(road.level, nullptr);
  road.ClickAway("Cracked rock");
  auto* pawn = testsupport::ComponentOnFound<Level::Creatures::ChessPawn>(road.run.world, "Stone pawn");
  ASSERT_NE(pawn, nullptr);
  EXPECT_EQ(pawn->Remaining(), 4u);
  bool struck = false;
  bool litBeforeStrike = false;
  for (int frame = 0; frame < 700 && road.State("Altar") != "Lit"; ++frame) {
    road.Frame();
    if (road.State("Stone pawn") == "Attack") struck = true;
    litBeforeStrike |= !struck && road.State("Altar") == "Lit";
    if (pawn->Remaining() < 3) {
      EXPECT_EQ(testsupport::FindAny(road.run.world, "Vines"), nullptr) << "the pawn passed standing vines";
    }
  }
  EXPECT_TRUE(struck);
  EXPECT_FALSE(litBeforeStrike);
  EXPECT_EQ(road.State("Altar"), "Lit");
  EXPECT_EQ(road.State("Stone pawn"), "Ready");
  EXPECT_EQ(pawn->Remaining(), 0u);
  EXPECT_GT(pawn->GetSceneObject().GetTransform().Position().x, 3.5f);
}

}  // namespace
