// The camp of every shipped level offers two errands, so a click on it opens the ring menu, and
// each ring button does what its tooltip says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Game/Level/ContextMenu/ContextMenu.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/Tooltip.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {

using Level::ContextMenu::ContextMenu;
using Vantor::Game::LevelObject::LevelObject;
using Vantor::Game::Resources::Resource;
using Vantor::Game::TaskManagement::Task;
using Vantor::Game::TaskManagement::TaskManager;

constexpr int kShippedRingNormal = 1;
constexpr double kShippedRingFrameSeconds = 0.05;

struct ErrandCase {
  const char* task;
  const char* state;
  const char* resource;
  const char* reward;  // as the tooltip writes it
};

// A shipped level played through a scripted pointer, on the normal difficulty, in frames of a
// twentieth of a second.
struct ShippedPlay {
  ShippedPlay() : run(std::filesystem::path(KESTRA_SOURCE_DIR) / "content", kShippedRingNormal, kShippedRingFrameSeconds), world(run.world) {}

  // Opens the level and, as a player does, reads its briefing and dialogs before playing.
  bool Start(const std::string& scene) { return run.OpenAsPlayer(scene); }
  // The pointer moves to the point in the next frame (and clicks there in the one after).
  void Pointer(engine::Vector2 screen, bool click) {
    engine::InputScript::Step step;
    step.frame = engine::Time::FrameCount() + 1;
    step.action = "move";
    step.position = screen;
    world.InputFeed().Add(step);
    if (click) {
      step.action = "click";
      step.frame += 1;
      world.InputFeed().Add(step);
    }
    run.Frames(click ? 4 : 2);
  }
  // The screen point of the middle of the named object's collider.
  engine::Vector2 ScreenOf(const std::string& name) const {
    engine::SceneObject* object = world.Find(name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return {};
    const engine::Vector2 centre = object->GetComponent<engine::Collider2D>()->WorldCenter();
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint({centre.x, centre.y, 0.0f});
    return {screen.x, screen.y};
  }
  // A click on the named object; the buttons of the ring it opens.
  std::vector<ContextMenu::OpenItem> ClickOn(const std::string& name) {
    Pointer(ScreenOf(name), true);
    ContextMenu* menu = ContextMenu::ExistingInstance();
    return menu ? menu->OpenItems() : std::vector<ContextMenu::OpenItem>{};
  }
  LevelObject* Object(const std::string& name) const { return run.ComponentOn<LevelObject>(name); }
  const Task* TaskAsset(const std::string& id) const { return run.Asset<Task>(id); }
  static engine::Vector2 Centre(const engine::Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

  gameleveltest::GameLevelWorld run;
  engine::World& world;
};

struct RingCase {
  const char* scene;
};

class ShippedRingTest : public ::testing::TestWithParam<RingCase> {
 protected:
  bool Start() { return play.Start(GetParam().scene); }
  LevelObject* Camp() const { return play.Object("Camp"); }

  ShippedPlay play;
};

TEST_P(ShippedRingTest, AClickOnTheCampOpensTheRingWithItsTwoErrands) {
  ASSERT_TRUE(Start());
  const auto items = play.ClickOn("Camp");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].task->Id(), "tasks/FetchWood");
  EXPECT_EQ(items[1].task->Id(), "tasks/FetchStone");
  for (const auto& item : items) {
    EXPECT_EQ(item.levelObject, Camp());
    EXPECT_TRUE(item.available);
  }
  // The first button stands straight above the second.
  EXPECT_GT(ShippedPlay::Centre(items[0].screenRect).y, ShippedPlay::Centre(items[1].screenRect).y);
}

TEST_P(ShippedRingTest, EachRingButtonFetchesWhatItsTooltipPromises) {
  const std::vector<ErrandCase> errands{{"tasks/FetchWood", "FetchingWood", "resources/Wood", "+<sprite=\"Wood\" index=0><color=#2B8E05>2</color>"},
                                        {"tasks/FetchStone", "FetchingStone", "resources/Stone", "+<sprite=\"Stone\" index=0><color=#2B8E05>2</color>"}};
  ASSERT_TRUE(Start());
  for (const ErrandCase& errand : errands) {
    SCOPED_TRACE(errand.task);
    const ContextMenu::OpenItem* chosen = nullptr;
    const auto items = play.ClickOn("Camp");
    for (const auto& item : items) {
      if (item.task->Id() == errand.task) chosen = &item;
    }
    ASSERT_NE(chosen, nullptr);

    // Hovering the button tells the errand and its reward.
    play.Pointer(ShippedPlay::Centre(chosen->screenRect), false);
    const std::string tooltip = Level::Tooltip::ExistingInstance()->ShownText();
    EXPECT_NE(tooltip.find(errand.reward), std::string::npos) << tooltip;

    const Resource* resource = play.run.Asset<Resource>(errand.resource);
    const float before = play.run.GameLevel()->GetResourceCount(resource);
    play.Pointer(ShippedPlay::Centre(chosen->screenRect), true);
    EXPECT_FALSE(ContextMenu::ExistingInstance()->IsOpen());
    EXPECT_EQ(Camp()->CurrentStateName(), errand.state);

    // A porter fetches the goods; the camp offers its errands again.
    play.run.RunUntilLevelTime(play.run.GameLevel()->CurrentLevelTime() + 12.0f);
    EXPECT_EQ(Camp()->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(play.run.GameLevel()->GetResourceCount(resource), before + 2.0f);
    play.Pointer({5, 5}, false);
  }
}

TEST_P(ShippedRingTest, AButtonsTooltipKeepsTheRingsCloseButtonClear) {
  ASSERT_TRUE(Start());
  const auto items = play.ClickOn("Camp");
  ASSERT_EQ(items.size(), 2u);
  engine::SceneObject* close = ContextMenu::ExistingInstance()->exitButton.Get();
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->ActiveInHierarchy());
  const engine::Rect closeRect = engine::ui::RectTransform::Of(*close).WorldRect();
  for (const auto& item : items) {
    SCOPED_TRACE(item.task->Id());
    play.Pointer(ShippedPlay::Centre(item.screenRect), false);
    auto* tooltip = Level::Tooltip::ExistingInstance();
    ASSERT_TRUE(tooltip->GetSceneObject().ActiveSelf());
    const engine::Rect box = engine::ui::RectTransform::Of(tooltip->GetSceneObject()).WorldRect();
    const bool overlaps = box.x < closeRect.x + closeRect.width && closeRect.x < box.x + box.width &&
                          box.y < closeRect.y + closeRect.height && closeRect.y < box.y + box.height;
    EXPECT_FALSE(overlaps) << "tooltip y " << box.y << ".." << box.y + box.height << ", close button y " << closeRect.y
                           << ".." << closeRect.y + closeRect.height;
  }
}

// An errand withdrawn leaves the camp offering both again.
TEST_P(ShippedRingTest, AWithdrawnErrandLeadsBackToTheChoice) {
  ASSERT_TRUE(Start());
  auto* manager = TaskManager::Instance();
  auto* queued = manager->AddTask(Camp(), play.TaskAsset("tasks/FetchStone"));
  ASSERT_NE(queued, nullptr);
  EXPECT_EQ(Camp()->CurrentStateName(), "FetchingStone");
  EXPECT_TRUE(Camp()->CurrentState()->Tasks().empty());
  manager->CancelTask(*queued);
  EXPECT_EQ(Camp()->CurrentStateName(), "Idle");
  EXPECT_EQ(Camp()->CurrentState()->Tasks().size(), 2u);
}

// Level 3's finished granary offers a harvest or its enlargement; the harvests of an enlarged one
// bring more grain, as the tooltips say.
TEST(ShippedGranaryTest, TheFinishedGranaryOffersAHarvestOrItsEnlargement) {
  ShippedPlay play;
  ASSERT_TRUE(play.Start("Level 3"));
  LevelObject* granary = play.Object("Granary");
  ASSERT_NE(granary, nullptr);
  granary->SetCurrentStateName("Built");

  const auto items = play.ClickOn("Granary");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].task->Id(), "tasks/HarvestGrain");
  EXPECT_EQ(items[1].task->Id(), "tasks/EnlargeGranary");

  auto* tooltip = Level::Tooltip::ExistingInstance();
  const Task* harvest = play.TaskAsset("tasks/HarvestGrain");
  const Task* enlarge = play.TaskAsset("tasks/EnlargeGranary");
  tooltip->Show(*granary, *harvest);
  EXPECT_NE(tooltip->ShownText().find("+<sprite=\"Grain\" index=0><color=#2B8E05>3</color>"), std::string::npos)
      << tooltip->ShownText();
  tooltip->Show(*granary, *enlarge);
  EXPECT_NE(tooltip->ShownText().find("Harvests: 5 grain"), std::string::npos) << tooltip->ShownText();
  EXPECT_EQ(tooltip->ShownText().find("+"), std::string::npos) << tooltip->ShownText();

  // Ordering the enlargement leads to its own work, and withdrawing it back to the choice.
  auto* manager = TaskManager::Instance();
  auto* queued = manager->AddTask(granary, enlarge);
  ASSERT_NE(queued, nullptr);
  EXPECT_EQ(granary->CurrentStateName(), "Enlarging");
  manager->CancelTask(*queued);
  EXPECT_EQ(granary->CurrentStateName(), "Built");

  granary->SetCurrentStateName("Large");
  tooltip->Show(*granary, *harvest);
  EXPECT_NE(tooltip->ShownText().find("+<sprite=\"Grain\" index=0><color=#2B8E05>5</color>"), std::string::npos)
      << tooltip->ShownText();
}

// Level 1's shrine is rebuilt by the builder alone, or in half the work time with a porter's help:
// both orders are in its ring, and the help shows in the time the shrine takes.
float SecondsToRebuildTheShrine(const std::string& taskId) {
  ShippedPlay play;
  EXPECT_TRUE(play.Start("Level 1"));
  // The road open and the wood at hand.
  play.world.Destroy(play.world.Find("Fallen tree"));
  play.run.GameLevel()->ModifyResourceCount(play.run.Asset<Resource>("resources/Wood"), 5.0f);
  play.world.Step();

  LevelObject* shrine = play.Object("Shrine");
  const auto items = play.ClickOn("Shrine");
  EXPECT_EQ(items.size(), 2u);
  if (items.size() != 2u) return 0.0f;
  EXPECT_EQ(items[0].task->Id(), "tasks/BuildShrine");
  EXPECT_EQ(items[1].task->Id(), "tasks/BuildShrineTogether");
  for (const auto& item : items) {
    if (item.task->Id() == taskId) play.Pointer(ShippedPlay::Centre(item.screenRect), true);
  }
  const float ordered = play.run.GameLevel()->CurrentLevelTime();
  EXPECT_NE(shrine->CurrentStateName(), "Ruin");
  for (int guard = 0; guard < 2000 && shrine->CurrentStateName() != "Built"; ++guard) play.world.Step();
  EXPECT_EQ(shrine->CurrentStateName(), "Built");
  return play.run.GameLevel()->CurrentLevelTime() - ordered;
}

TEST(ShippedShrineTest, APortersHelpRebuildsTheShrineSooner) {
  const float alone = SecondsToRebuildTheShrine("tasks/BuildShrine");
  const float together = SecondsToRebuildTheShrine("tasks/BuildShrineTogether");
  EXPECT_GT(alone, 0.0f);
  // Four seconds of work alone, two together; the walk is the same.
  EXPECT_NEAR(alone - together, 2.0f, 0.5f) << alone << " s alone, " << together << " s together";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedRingTest,
                         ::testing::Values(RingCase{"Level 1"}, RingCase{"Level 2"}, RingCase{"Level 3"}),
                         [](const ::testing::TestParamInfo<RingCase>& info) {
                           std::string name = info.param.scene;
                           name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                           return name;
                         });

}  // namespace
