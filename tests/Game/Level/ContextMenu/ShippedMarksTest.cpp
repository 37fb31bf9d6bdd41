// The marks over the dark grove's objects (Level 11), played through the real level: the task
// marks over its buildings and obstacles, the torch that lights the boulder's, the quest marks over
// the objects its goals name, and the owl that a click wakes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Game/Level/Autoplay/AutoplayStrategy.h"
#include "Game/Level/ContextMenu/CheckTaskAvailable.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/QuestMarkDrawer.h"
#include "Game/Level/QuestObjectComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace {

using Level::ContextMenu::CheckTaskAvailable;
using Vantor::Game::LevelObject::LevelObject;

constexpr double kShippedMarksFrameSeconds = 0.05;

// Level 11 on a difficulty, opened as a player opens it: the briefing read, the level started.
struct ShippedMarksPlay {
  explicit ShippedMarksPlay(int gameMode)
      : run(std::filesystem::path(KESTRA_SOURCE_DIR) / "content", gameMode, kShippedMarksFrameSeconds), world(run.world) {}

  bool Start() {
    if (!run.OpenAsPlayer("Level 11")) return false;
    // The quest objects announce themselves half a second after their first frame.
    run.Frames(15);
    return true;
  }
  // A click of the pointer on the middle of the named object's collider.
  void ClickOn(const std::string& name) {
    engine::SceneObject* object = world.Find(name);
    ASSERT_NE(object, nullptr) << name;
    const engine::Vector2 centre = object->GetComponent<engine::Collider2D>()->WorldCenter();
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint({centre.x, centre.y, 0.0f});
    engine::InputScript::Step step;
    step.frame = engine::Time::FrameCount() + 1;
    step.action = "move";
    step.position = {screen.x, screen.y};
    world.InputFeed().Add(step);
    step.action = "click";
    step.frame += 1;
    world.InputFeed().Add(step);
    run.Frames(4);
  }
  // One frame of play with the autoplay strategy's orders.
  void PlayFrame() {
    while (std::optional<Level::Autoplay::AutoplayOrder> order = strategy.NextOrder()) {
      if (!Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(order->target.Get(), order->task)) break;
    }
    world.Step();
  }
  LevelObject* Object(const std::string& name) const { return run.ComponentOn<LevelObject>(name); }
  template <class T>
  engine::Ref<T> Ref(const std::string& name) const {
    return engine::Ref<T>(run.ComponentOn<T>(name));
  }
  // Whether the mark over the quest object is up (false when it has none).
  bool MarkShown(const Level::QuestObjectComponent* questObject) const {
    if (!questObject) return false;
    for (const auto* drawer : world.FindObjectsOfType<Level::QuestMarkDrawer>()) {
      if (const engine::SceneObject* mark = drawer->MarkOf(*questObject)) return mark->ActiveSelf();
    }
    return false;
  }

  gameleveltest::GameLevelWorld run;
  engine::World& world;
  Level::Autoplay::AutoplayStrategy strategy;
};

TEST(ShippedMarksTest, AClickWakesTheOwlAndTakesItsQuestionMarkAway) {
  ShippedMarksPlay play(1);
  ASSERT_TRUE(play.Start());
  LevelObject* owl = play.Object("Owl");
  ASSERT_NE(owl, nullptr);
  const auto* question = play.run.ComponentOn<Level::QuestObjectComponent>("Owl");
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->IsQuestionMark());
  EXPECT_EQ(owl->CurrentStateName(), "Asleep");
  EXPECT_TRUE(play.MarkShown(question));

  play.ClickOn("Owl");
  EXPECT_EQ(owl->CurrentStateName(), "Hooting");
  EXPECT_FALSE(play.MarkShown(question));
  // A click while it hoots does not cut the hoot short, and it stays awake afterwards.
  play.ClickOn("Owl");
  EXPECT_EQ(owl->CurrentStateName(), "Hooting");
  play.run.Frames(40);
  EXPECT_EQ(owl->CurrentStateName(), "Awake");
  play.ClickOn("Owl");
  EXPECT_EQ(owl->CurrentStateName(), "Awake");
  EXPECT_FALSE(play.MarkShown(question));
}

// Played to the win (the rock tapped away, then the strategy's orders): no task mark shows over an
// object the cracked rock still cuts off from the camp, the boulder's waits for the torch even once the road is open, and each goal's quest mark
// leaves when its object reaches the goal's state.
TEST(ShippedMarksTest, TheGrovesMarksFollowTheRoadTheTorchAndTheGoals) {
  ShippedMarksPlay play(1);
  ASSERT_TRUE(play.Start());
  const auto storehouseMark = play.Ref<CheckTaskAvailable>("Storehouse");
  const auto boulderMark = play.Ref<CheckTaskAvailable>("Boulder");
  const auto torchQuest = play.Ref<Level::QuestObjectComponent>("Torch");
  const auto storehouseQuest = play.Ref<Level::QuestObjectComponent>("Storehouse");
  const engine::Ref<LevelObject> rock(play.Object("Cracked rock"));
  const engine::Ref<LevelObject> torch(play.Object("Torch"));
  const engine::Ref<LevelObject> storehouse(play.Object("Storehouse"));
  ASSERT_TRUE(storehouseMark && boulderMark && torchQuest && storehouseQuest && rock && torch && storehouse);
  EXPECT_FALSE(storehouseMark->MarkerShown()) << "the rock blocks the road";
  EXPECT_TRUE(play.MarkShown(torchQuest.Get()));
  EXPECT_TRUE(play.MarkShown(storehouseQuest.Get()));

  // The rock goes after three taps; meanwhile the stock changes as the first orders are paid.
  for (int tap = 0; tap < 3 && rock; ++tap) {
    for (int frame = 0; frame < 10; ++frame) play.PlayFrame();
    EXPECT_FALSE(storehouseMark->MarkerShown()) << "the rock blocks the road";
    play.ClickOn("Cracked rock");
  }
  EXPECT_FALSE(rock) << "three taps break the rock";

  bool shownBehindRock = false;
  bool storehouseShown = false;
  bool boulderShownInDark = false;
  bool boulderShownLit = false;
  bool torchMarkWhileLit = false;
  bool storehouseMarkWhileBuilt = false;
  Level::KestraLevel* level = play.run.GameLevel();
  const float limit = level->GameConfig()->OneStarTime();
  while (!level->Complete() && level->CurrentLevelTime() <= limit) {
    play.PlayFrame();
    const bool lit = torch && torch->CurrentStateName() == "Lit";
    if (storehouseMark && storehouseMark->MarkerShown()) {
      storehouseShown = true;
      shownBehindRock |= static_cast<bool>(rock);
    }
    if (boulderMark && boulderMark->MarkerShown()) (lit ? boulderShownLit : boulderShownInDark) = true;
    torchMarkWhileLit |= lit && play.MarkShown(torchQuest.Get());
    storehouseMarkWhileBuilt |= storehouse && storehouse->CurrentStateName() == "Built" && play.MarkShown(storehouseQuest.Get());
  }
  EXPECT_TRUE(level->Complete());
  EXPECT_TRUE(storehouseShown);
  EXPECT_FALSE(shownBehindRock);
  EXPECT_FALSE(boulderShownInDark);
  EXPECT_TRUE(boulderShownLit);
  EXPECT_FALSE(torchMarkWhileLit);
  EXPECT_FALSE(storehouseMarkWhileBuilt);
}

TEST(ShippedMarksTest, OnHardNoTaskMarkShows) {
  ShippedMarksPlay play(2);
  ASSERT_TRUE(play.Start());
  const auto marks = play.world.FindObjectsOfType<CheckTaskAvailable>(true);
  ASSERT_FALSE(marks.empty());
  for (const CheckTaskAvailable* mark : marks) {
    EXPECT_FALSE(mark->MarkerShown()) << mark->GetSceneObject().Name();
    EXPECT_FALSE(mark->Enabled()) << mark->GetSceneObject().Name();
  }
}

}  // namespace
