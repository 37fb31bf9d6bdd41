// Levels 19 and 20 played by the autoplay strategy: what their scripting behaviours show on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Game/Level/Autoplay/AutoplayStrategy.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/Scripting/RiverAnimator.h"
#include "Game/Level/Scripting/SequenceSelector.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const std::filesystem::path kFordShipped = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

// Steps the level, ordering what the strategy picks, until it is won or its one-star time has gone;
// `watch` runs after every step.
template <class Watch>
void FordFortPlayToTheEnd(gameleveltest::GameLevelWorld& run, Watch watch) {
  Level::KestraLevel* level = Level::KestraLevel::ExistingInstance();
  ASSERT_NE(level, nullptr);
  const Level::Autoplay::AutoplayStrategy strategy;
  const float limit = level->GameConfig()->OneStarTime();
  while (!level->Complete() && level->CurrentLevelTime() <= limit) {
    if (level->Started()) {
      while (auto order = strategy.NextOrder()) {
        if (!Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(order->target.Get(), order->task)) break;
      }
    }
    run.world.Step();
    watch();
  }
  EXPECT_TRUE(level->Complete());
}

std::string FordFortStateOf(engine::World& world, const std::string& name) {
  engine::SceneObject* object = world.Find(name);
  auto* levelObject = object ? object->GetComponent<Vantor::Game::LevelObject::LevelObject>() : nullptr;
  return levelObject ? levelObject->CurrentStateName() : std::string("(gone)");
}

TEST(ShippedFordAndFortTest, AtTheFordTavessaWadesTheBullBreaksTheStoneAndTheRiverFills) {
  gameleveltest::GameLevelWorld run(kFordShipped, 1, 1.0 / 30.0);
  ASSERT_TRUE(run.loaded && run.world.LoadSceneNow("Level 19"));
  run.world.Step();
  engine::SceneObject* tavessa = run.world.Find("Tavessa");
  ASSERT_NE(tavessa, nullptr);
  engine::Ref<engine::Animator> wading(run.world.Find("Wading")->GetComponent<engine::Animator>());
  engine::Ref<engine::SpriteRenderer> body(tavessa->GetComponent<engine::SpriteRenderer>());
  bool waded = false;
  bool frogLifted = false;
  FordFortPlayToTheEnd(run, [&] {
    waded = waded || (wading && wading->GetBool("Water"));
    if (engine::SceneObject* frog = run.world.Find("Frog body")) {
      frogLifted = frogLifted || frog->GetTransform().IsChildOf(run.world.Find("Spring bubble")->GetTransform());
    }
  });
  EXPECT_EQ(FordFortStateOf(run.world, "Bull"), "Calm");
  EXPECT_EQ(FordFortStateOf(run.world, "Standing stone"), "Final");
  EXPECT_FLOAT_EQ(run.world.Find("Standing stone")->GetTransform().LocalScale().y, 0.8f);
  EXPECT_EQ(FordFortStateOf(run.world, "Cave"), "Lit");
  EXPECT_GT(run.world.Find("River")->GetComponent<Level::Scripting::RiverAnimator>()->Flow(1), 0.0f);
  EXPECT_TRUE(frogLifted);
  // The frog is set down again; after the heron's greeting its fish is gone.
  for (int frame = 0; frame < 120; ++frame) run.world.Step();
  EXPECT_TRUE(run.world.Find("Frog body")->GetTransform().IsChildOf(run.world.Find("Frog")->GetTransform()));
  if (FordFortStateOf(run.world, "Stone heron") == "Greeting") {
    EXPECT_EQ(run.world.Find("Fish body"), nullptr);
  }
  // Her errands take her through the ford, where the ripples show about her feet.
  EXPECT_TRUE(waded);
  EXPECT_FALSE(wading->GetBool("Water"));  // back on dry ground
  EXPECT_TRUE(body->Enabled());            // and seen again out of the reeds
}

TEST(ShippedFordAndFortTest, AtTheFortTheHornRefillsTheBasketsTheCartSinksAndTheBannersRise) {
  gameleveltest::GameLevelWorld run(kFordShipped, 1, 1.0 / 30.0);
  ASSERT_TRUE(run.loaded && run.world.LoadSceneNow("Level 20"));
  run.world.Step();
  bool birdsFlew = false;
  int basketsAfterHorn = -1;
  FordFortPlayToTheEnd(run, [&] {
    birdsFlew = birdsFlew || run.world.Find("Birds") != nullptr;
    if (basketsAfterHorn < 0 && FordFortStateOf(run.world, "Harvest horn") == "Blown") {
      basketsAfterHorn = 0;
      for (const char* name : {"Basket 1", "Basket 2", "Basket 3"}) basketsAfterHorn += run.world.Find(name) ? 1 : 0;
    }
  });
  EXPECT_EQ(basketsAfterHorn, 3);  // every basket taken came back at the horn's call
  EXPECT_TRUE(birdsFlew);
  EXPECT_EQ(FordFortStateOf(run.world, "Songbird bush"), "Finish");
  // The cart went into the pit, under its mask.
  engine::SceneObject* cart = run.world.Find("Cart body");
  ASSERT_NE(cart, nullptr);
  EXPECT_TRUE(cart->GetTransform().IsChildOf(run.world.Find("Crust")->GetTransform()));
  EXPECT_EQ(cart->GetComponent<engine::SpriteRenderer>()->MaskInteraction(), engine::SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_NE(run.world.Find("Pit mouth"), nullptr);
  for (int frame = 0; frame < 60; ++frame) run.world.Step();
  for (const char* banner : {"Banner 1", "Banner 2", "Banner 3"}) EXPECT_NE(run.world.Find(banner), nullptr) << banner;
  EXPECT_EQ(run.world.Find("Weathervane")->GetComponent<engine::Animator>()->GetFloat("Direction"), 7.0f);
  EXPECT_EQ(run.world.Find("Fort state label"), nullptr);  // the makers' label hides itself
}

}  // namespace
