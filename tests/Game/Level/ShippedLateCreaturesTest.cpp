// The creatures of the late campaign in their shipped levels, a few hundred frames into the play of
// the autoplay strategy: the great eagle of the mill race and the crow of the mouse's larder.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Game/Level/Autoplay/AutoplayStrategy.h"
#include "Game/Level/Creatures/HelicopterComponent.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/Hazards/MarauderComponent.h"
#include "Game/Level/KestraLevel.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "support/SceneLookups.h"

namespace {

const std::filesystem::path kLateCreaturesContent = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

struct LateCreaturesRun {
  explicit LateCreaturesRun(const std::string& scene) : run(kLateCreaturesContent, 1, 0.05) {
    engine::Random::SetSeed(1);
    EXPECT_TRUE(run.loaded && run.world.LoadSceneNow(scene)) << run.database.Errors().Text();
    level = Level::KestraLevel::ExistingInstance();
  }
  // One frame of play: the strategy's orders given, then a step.
  void Frame() {
    if (level->Started()) {
      while (std::optional<Level::Autoplay::AutoplayOrder> order = strategy.NextOrder()) {
        if (!Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(order->target.Get(), order->task)) break;
      }
    }
    run.world.Step();
  }
  std::string State(const std::string& name) const {
    return testsupport::ComponentOnFound<Vantor::Game::LevelObject::LevelObject>(run.world, name)->CurrentStateName();
  }

  gameleveltest::GameLevelWorld run;
  Level::KestraLevel* level = nullptr;
  Level::Autoplay::AutoplayStrategy strategy;
};

// Sent to the miller on his rock, the eagle takes him on board when its work there starts, carries
// him to the landing by the camp and flies back to its crag; the miller walks to the camp and
// becomes the level's second porter.
TEST(ShippedLateCreaturesTest, TheEagleCarriesTheStrandedMillerToTheCamp) {
  LateCreaturesRun race("Level 22");
  ASSERT_NE(race.level, nullptr);
  auto* eagle = testsupport::ComponentOnFound<Level::Creatures::HelicopterComponent>(race.run.world, "Great eagle");
  ASSERT_NE(eagle, nullptr);
  engine::SceneObject* miller = testsupport::FindAny(race.run.world, "Miller");
  engine::SceneObject* landing = testsupport::FindAny(race.run.world, "Eagle's landing");
  ASSERT_NE(miller, nullptr);
  ASSERT_NE(landing, nullptr);
  EXPECT_EQ(race.State("Miller"), "Stranded");
  bool carried = false;
  bool setDown = false;
  for (int frame = 0; frame < 400 && !setDown; ++frame) {
    race.Frame();
    if (eagle->Victim() == miller) {
      carried = true;
      // On board the miller stays where he was; only a feather shows there.
      EXPECT_LT(miller->GetTransform().Position().y, -3.0f);
    }
    if (race.State("Miller") == "RunToBase") {
      setDown = true;
      EXPECT_NEAR(miller->GetTransform().Position().x, landing->GetTransform().Position().x, 0.35f);
      EXPECT_NEAR(miller->GetTransform().Position().y, landing->GetTransform().Position().y, 0.35f);
    }
  }
  EXPECT_TRUE(carried);
  ASSERT_TRUE(setDown);
  EXPECT_EQ(eagle->Victim(), nullptr);
  EXPECT_EQ(race.State("Great eagle"), "Return");
  for (int frame = 0; frame < 100 && race.State("Miller") == "RunToBase"; ++frame) race.Frame();
  EXPECT_NE(race.State("Miller"), "RunToBase") << "the miller reaches the camp and works from there";
  EXPECT_EQ(race.run.world.FindObjectsOfType<Vantor::Game::LevelObject::Components::Worker::WorkerComponent>().size(), 3u)
      << "the porter, the miller and the eagle";
}

// The crow leaves the tree it sits in bare, and the tree bears again once it has flown on: first
// the western tree, then the eastern one, never both at once.
TEST(ShippedLateCreaturesTest, TheCrowLeavesTheTreeItSitsInBareUntilItFliesOn) {
  LateCreaturesRun larder("Bonus Level 2");
  ASSERT_NE(larder.level, nullptr);
  ASSERT_NE(testsupport::ComponentOnFound<Level::Hazards::MarauderComponent>(larder.run.world, "Crow"), nullptr);
  bool westRaided = false;
  bool eastRaided = false;
  bool westBackAfterRaid = false;
  for (int frame = 0; frame < 360 && !(eastRaided && westBackAfterRaid); ++frame) {
    larder.Frame();
    const std::string crow = larder.State("Crow");
    const std::string west = larder.State("Olive tree");
    const std::string east = larder.State("Olive tree 2");
    EXPECT_FALSE(west == "Bare" && east == "Bare") << "frame " << frame;
    if (crow == "RaidWest") {
      westRaided |= west == "Bare";
      EXPECT_EQ(east, "Bearing");
    }
    if (crow == "RaidEast") {
      eastRaided |= east == "Bare";
      westBackAfterRaid |= westRaided && west == "Bearing";
    }
    if (crow == "Roost") {
      EXPECT_EQ(west, "Bearing");
      EXPECT_EQ(east, "Bearing");
    }
  }
  EXPECT_TRUE(westRaided);
  EXPECT_TRUE(eastRaided);
  EXPECT_TRUE(westBackAfterRaid);
}

}  // namespace
