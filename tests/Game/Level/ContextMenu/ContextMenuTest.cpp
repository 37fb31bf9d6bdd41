#include "Game/Level/ContextMenu/ContextMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game/Level/ContextMenu/ContextMenuEvent.h"
#include "Game/Level/ContextMenu/ContextMenuItem.h"
#include "Game/Level/ContextMenu/ContextMenuTrigger.h"
#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "Game/Level/ContextMenu/IBlockedPathDisplay.h"
#include "Game/Level/ContextMenu/ITutorialTaskLock.h"
#include "Game/Level/ContextMenu/MenuTooltip.h"
#include "Game/Level/ContextMenu/ContextMenuWorld.h"
#include "Game/Level/NoResourceEvent.h"
#include "Game/Level/Tooltip.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"

namespace {

using contextmenutest::ContextMenuWorld;
using Level::ContextMenu::ContextMenu;
using Level::ContextMenu::ContextMenuItem;
using Level::ContextMenu::MenuTooltip;
using Vantor::Common::Audio::AudioData;
using Vantor::Common::Audio::AudioManager;
using Vantor::Common::Events::EventManager;

// Counts events of one class while it lives.
template <class TEvent>
class Listener {
 public:
  Listener() { EventManager::Instance()->AddEventListener<TEvent>(this, &Listener::OnEvent); }
  ~Listener() {
    if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<TEvent>(this, &Listener::OnEvent);
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  std::vector<typename TEvent::EventTarget> targets;

 private:
  void OnEvent(const TEvent& event) { targets.push_back(event.Target()); }
};

// Records what OnMenuShow was raised with.
class MenuShows {
 public:
  MenuShows() : _key(ContextMenu::OnMenuShow.Add([this](int count) { counts.push_back(count); })) {}
  ~MenuShows() { ContextMenu::OnMenuShow.Remove(_key); }
  MenuShows(const MenuShows&) = delete;
  MenuShows& operator=(const MenuShows&) = delete;
  std::vector<int> counts;

 private:
  int _key;
};

std::string TooltipText() {
  auto* tooltip = Level::Tooltip::ExistingInstance();
  return tooltip && tooltip->IsShown() ? tooltip->ShownText() : std::string();
}

class ContextMenuTest : public ::testing::Test {
 protected:
  void Start(const ContextMenuWorld::Options& options = {}) {
    game = std::make_unique<ContextMenuWorld>(options);
    ASSERT_TRUE(game->Start());
  }
  std::unique_ptr<ContextMenuWorld> game;
};

TEST_F(ContextMenuTest, ASingleTaskIsOrderedAtOnce) {
  Start();
  MenuShows shows;
  game->Click("Hut");
  auto* queued = game->QueuedOn("Hut");
  ASSERT_NE(queued, nullptr);
  EXPECT_EQ(queued->GetTask(), game->Task("Build"));
  EXPECT_FLOAT_EQ(game->Count("Wood"), 15.0f);
  EXPECT_EQ(shows.counts, std::vector<int>{1});
  EXPECT_FALSE(game->Menu().IsOpen());
  EXPECT_FALSE(game->Menu().exitButton->ActiveSelf());
  EXPECT_EQ(MenuTooltip::MessageCount(), 0);
}

TEST_F(ContextMenuTest, ASecondClickWithdrawsAQueuedTaskNotYetWorked) {
  Start();
  game->Click("Hut");
  ASSERT_NE(game->QueuedOn("Hut"), nullptr);
  ASSERT_EQ(game->Object("Hut")->CurrentStateName(), "Queued");
  game->Click("Hut");
  EXPECT_EQ(game->QueuedOn("Hut"), nullptr);
  EXPECT_FLOAT_EQ(game->Count("Wood"), 20.0f);
  EXPECT_EQ(game->Object("Hut")->CurrentStateName(), "Site");
}

TEST_F(ContextMenuTest, ClickingOnceWorkHasBegunLeavesTheTask) {
  Start();
  game->Click("Hut");
  auto* work = game->world.Find("Hut")->GetComponent<Vantor::Game::LevelObject::Components::Work::WorkComponent>();
  for (int guard = 0; guard < 200 && work->WorkProgress <= 0.0f; ++guard) game->Frames(1);
  ASSERT_GT(work->WorkProgress, 0.0f);
  game->Click("Hut");
  EXPECT_NE(game->QueuedOn("Hut"), nullptr);
}

// Three tasks: the ring's buttons sit 120 units from its centre at 90, -30 and -150 degrees, each
// with its task's look; Gather has no look and keeps the template's.
TEST_F(ContextMenuTest, SeveralTasksOpenTheRing) {
  Start();
  MenuShows shows;
  Listener<Level::ContextMenu::ContextMenuEvent> opened;
  game->Click("Grove");
  const auto items = game->Menu().OpenItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(shows.counts, std::vector<int>{3});
  EXPECT_EQ(opened.targets, std::vector<engine::SceneObject*>{&game->Menu().GetSceneObject()});
  EXPECT_TRUE(game->Menu().exitButton->ActiveSelf());
  EXPECT_EQ(game->QueuedOn("Grove"), nullptr);
  const char* tasks[] = {"Chop", "Gather", "Repair"};
  const float degrees[] = {90.0f, -30.0f, -150.0f};
  const char* pictures[] = {"sprites/ContextMenu/ClearNormal", "sprites/ContextMenu/BuildNormal", "sprites/ContextMenu/RepairNormal"};
  const bool available[] = {true, true, false};
  const std::vector<engine::SceneObject*> buttons = game->ActiveButtons();
  ASSERT_EQ(buttons.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(tasks[i]);
    EXPECT_EQ(items[i].task, game->Task(tasks[i]));
    EXPECT_EQ(items[i].levelObject, game->Object("Grove"));
    EXPECT_EQ(items[i].available, available[i]);
    EXPECT_EQ(buttons[i]->GetComponent<ContextMenuItem>()->Task(), game->Task(tasks[i]));
    const engine::Vector3 local = buttons[i]->GetTransform().LocalPosition();
    const float radians = degrees[i] * 3.14159265f / 180.0f;
    EXPECT_NEAR(local.x, 120.0f * std::cos(radians), 0.01f);
    EXPECT_NEAR(local.y, 120.0f * std::sin(radians), 0.01f);
    EXPECT_EQ(buttons[i]->GetComponent<engine::ui::Image>()->GetSprite(),
              game->Asset<engine::Sprite>(pictures[i]));
  }
  // The ring stands one world unit above the grove.
  const engine::Vector2 centre = game->Menu().GetSceneObject().GetTransform().Position().XY();
  EXPECT_NEAR(centre.x, ContextMenuWorld::ScreenOf({-5.0f, 1.0f}).x, 0.01f);
  EXPECT_NEAR(centre.y, ContextMenuWorld::ScreenOf({-5.0f, 1.0f}).y, 0.01f);
}

// A bot clicks the middle of the rectangle it was given: the task is ordered and the ring closes.
TEST_F(ContextMenuTest, ClickingAnOpenItemOrdersItsTask) {
  Start();
  game->Click("Grove");
  const auto items = game->Menu().OpenItems();
  ASSERT_EQ(items.size(), 3u);
  game->MoveTo(items[1].screenRect.Center());
  game->ClickScreen(items[1].screenRect.Center());
  auto* queued = game->QueuedOn("Grove");
  ASSERT_NE(queued, nullptr);
  EXPECT_EQ(queued->GetTask(), game->Task("Gather"));
  EXPECT_FALSE(game->Menu().IsOpen());
  EXPECT_FALSE(game->Menu().exitButton->ActiveSelf());
  EXPECT_FALSE(Level::KestraLevel::ExistingInstance()->IgnoreMouse());
}

TEST_F(ContextMenuTest, AnUnaffordableItemSaysNoResourcesAndBlinksTheShortCounters) {
  Start();
  game->Click("Grove");
  const auto items = game->Menu().OpenItems();
  ASSERT_EQ(items.size(), 3u);
  Listener<Level::NoResourceEvent> blinks;
  game->ClickScreen(items[2].screenRect.Center());
  EXPECT_EQ(game->QueuedOn("Grove"), nullptr);
  EXPECT_EQ(MenuTooltip::LastMessage(), "no_resources");
  // The message names what is missing: 40 stone and 10 wood.
  EXPECT_EQ(TooltipText(), "Not enough resources:\n<sprite=\"Stone\" index=0><color=#C81200>40</color>"
                           "<sprite=\"Wood\" index=0><color=#C81200>10</color>");
  const std::vector<Vantor::Game::Resources::Resource*> shortOnes = {
      game->Asset<Vantor::Game::Resources::Resource>("resources/Stone"),
      game->Asset<Vantor::Game::Resources::Resource>("resources/Wood")};
  EXPECT_EQ(blinks.targets, shortOnes);
  EXPECT_EQ(game->Menu().TaskUnavailableSoundsPlayed(), 1);
  // The ring stays open for another choice.
  EXPECT_TRUE(game->Menu().IsOpen());
}

TEST_F(ContextMenuTest, TheCloseButtonAndAnyOtherPressCloseTheRing) {
  Start();
  game->Click("Grove");
  ASSERT_TRUE(game->Menu().IsOpen());
  game->Click("Hut");
  EXPECT_FALSE(game->Menu().IsOpen());
  EXPECT_NE(game->QueuedOn("Hut"), nullptr);
  game->Click("Pair");
  // The pair has two tasks, one forbidden: one button, but spaced for two.
  const auto items = game->Menu().OpenItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].task, game->Task("Chop"));
  engine::SceneObject* exit = game->Menu().exitButton.Get();
  ASSERT_TRUE(exit->ActiveSelf());
  game->ClickScreen(exit->GetComponent<engine::ui::RectTransform>()->WorldRect().Center());
  EXPECT_FALSE(game->Menu().IsOpen());
  EXPECT_FALSE(exit->ActiveSelf());
}

// Each refusal and the message it shows; the sound plays only where the player could not be served
// for a reason the game explains with it.
struct Refusal {
  const char* name;
  const char* object;
  const char* message;
  const char* text;  // how the English text begins
  int sounds;
};

class ContextMenuRefusalTest : public ContextMenuTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ContextMenuRefusalTest, ShowsItsMessage) {
  Start();
  Listener<Level::NoResourceEvent> blinks;
  const Refusal& refusal = GetParam();
  game->Click(refusal.object);
  EXPECT_EQ(game->QueuedOn(refusal.object), nullptr);
  EXPECT_EQ(MenuTooltip::LastMessage(), refusal.message);
  EXPECT_EQ(TooltipText().rfind(refusal.text, 0), 0u) << TooltipText();
  EXPECT_EQ(game->Menu().TaskUnavailableSoundsPlayed(), refusal.sounds);
  // The sound goes out on one of the audio manager's pooled channels, at its own volume times the
  // player's sound volume; the menu keeps no channel of its own.
  engine::AudioSource* sound = game->Menu().TaskUnavailableAudioSource();
  EXPECT_EQ(sound && sound->IsPlaying(), refusal.sounds > 0);
  EXPECT_EQ(game->Menu().GetSceneObject().GetComponent<engine::AudioSource>(), nullptr);
  const auto* unavailable = game->Asset<AudioData>("sounds/ContextMenu/TaskUnavailable");
  ASSERT_NE(unavailable, nullptr);
  EXPECT_EQ(game->Menu().TaskUnavailableSound(), unavailable);
  if (refusal.sounds > 0) {
    ASSERT_NE(sound, nullptr);
    AudioManager* audio = AudioManager::ExistingInstance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(&sound->GetSceneObject(), &audio->GetSceneObject());
    EXPECT_EQ(sound->Clip(), unavailable->Sound());
    EXPECT_FLOAT_EQ(sound->Volume(), unavailable->Volume() * audio->ProfileSoundVolume());
  }
  EXPECT_FALSE(game->Menu().IsOpen());
  // A refusal stays for one second.
  game->Frames(11);
  EXPECT_EQ(TooltipText(), "");
  EXPECT_EQ(blinks.targets.size(), std::string(refusal.message) == "no_resources" ? 2u : 0u);
  // The sound has finished by then, and the next refusal plays on the same channel again.
  if (refusal.sounds > 0) {
    EXPECT_FALSE(sound->IsPlaying());
    game->Click(refusal.object);
    EXPECT_EQ(game->Menu().TaskUnavailableAudioSource(), sound);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(AudioManager::ExistingInstance()->AudioSources().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Refusals, ContextMenuRefusalTest,
                         ::testing::Values(Refusal{"ForbiddenOnTheLevel", "Gate", "Blocked", "That cannot be done on this level", 0},
                                           Refusal{"NotAffordable", "Rock", "no_resources", "Not enough resources:", 1},
                                           Refusal{"NoWorkComponent", "Well", "no_path", "No road leads there yet", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextMenuTest, OutsideEveryLitAreaTheObjectIsInTheDark) {
  ContextMenuWorld::Options options;
  options.moreObjects = R"(, {"name": "Lamp", "tag": "Light", "position": [-0.5, 0],
      "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}]})";
  Start(options);
  game->Click("Grove");
  EXPECT_EQ(MenuTooltip::LastMessage(), "ObjectInDark");
  EXPECT_EQ(TooltipText(), "It is too dark there");
  EXPECT_FALSE(game->Menu().IsOpen());
  game->Click("Hut");
  EXPECT_NE(game->QueuedOn("Hut"), nullptr);
}

TEST_F(ContextMenuTest, WhereAMouseStandsOnlyTheMouseTaskIsOrdered) {
  ContextMenuWorld::Options options;
  options.moreObjects = R"(, {"name": "Mouse", "tag": "Mouse", "position": [-0.5, 0],
      "components": [{"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true}]})";
  Start(options);
  game->Click("Hut");
  EXPECT_TRUE(game->Menu().ClickOnMouse());
  EXPECT_EQ(game->QueuedOn("Hut"), nullptr);
  EXPECT_EQ(MenuTooltip::MessageCount(), 0);
  game->Click("Rock");
  EXPECT_FALSE(game->Menu().ClickOnMouse());
  EXPECT_EQ(MenuTooltip::LastMessage(), "no_resources");
}

// The tutorial allows Gather only: other objects are ignored without a word, and in a ring only the
// Gather button answers.
class GatherOnlyTutorial : public engine::Behaviour, public Level::ContextMenu::ITutorialTaskLock {
 public:
  bool IsOn() const override { return on; }
  const std::vector<Vantor::Game::TaskManagement::Task*>& RestrictedTasks() const override { return tasks; }
  bool on = true;
  std::vector<Vantor::Game::TaskManagement::Task*> tasks;
};

TEST_F(ContextMenuTest, TheTutorialLetsOnlyItsTasksBeOrdered) {
  Start();
  auto* tutorial = game->world.CreateObject("Tutorial")->AddComponent<GatherOnlyTutorial>();
  tutorial->tasks = {const_cast<Vantor::Game::TaskManagement::Task*>(game->Task("Gather"))};
  game->Click("Hut");
  EXPECT_EQ(game->QueuedOn("Hut"), nullptr);
  EXPECT_EQ(MenuTooltip::MessageCount(), 0);
  game->Click("Grove");
  auto items = game->Menu().OpenItems();
  ASSERT_EQ(items.size(), 3u);
  game->ClickScreen(items[0].screenRect.Center());
  EXPECT_EQ(game->QueuedOn("Grove"), nullptr);
  EXPECT_TRUE(game->Menu().IsOpen());
  game->ClickScreen(items[1].screenRect.Center());
  ASSERT_NE(game->QueuedOn("Grove"), nullptr);
  EXPECT_EQ(game->QueuedOn("Grove")->GetTask(), game->Task("Gather"));
  // Off again: everything may be ordered.
  tutorial->on = false;
  game->Click("Hut");
  EXPECT_NE(game->QueuedOn("Hut"), nullptr);
}

// Mend: with no object carrying the base tag nothing can be measured; the press is refused with
// "no_path" and a warning, and nothing breaks.
TEST_F(ContextMenuTest, WithoutABaseThePressIsRefusedWithNoPath) {
  ContextMenuWorld::Options options;
  options.withBase = false;
  Start(options);
  EXPECT_EQ(game->Menu().BasePoint(), nullptr);
  const int warnings = engine::Log::WarningCount();
  game->Click("Hut");
  EXPECT_EQ(game->QueuedOn("Hut"), nullptr);
  EXPECT_EQ(MenuTooltip::LastMessage(), "no_path");
  EXPECT_GT(engine::Log::WarningCount(), warnings);
  EXPECT_NE(engine::Log::LastWarning().find("Main Base"), std::string::npos);
  game->Click("Grove");
  EXPECT_FALSE(game->Menu().IsOpen());
  EXPECT_EQ(game->Menu().IgnorePathBlokerCount(), 0);
}

// Three tasks ordered directly may wait on objects no worker can reach; the fourth is refused until
// one of them is cancelled.
TEST_F(ContextMenuTest, AtMostThreeDirectOrdersWaitOnUnreachableObjects) {
  Start();
  for (const char* post : {"P1", "P2", "P3"}) {
    game->Click(post);
    EXPECT_NE(game->QueuedOn(post), nullptr) << post;
  }
  EXPECT_EQ(game->Menu().IgnorePathBlokerCount(), 3);
  game->Click("P4");
  EXPECT_EQ(game->QueuedOn("P4"), nullptr);
  EXPECT_EQ(MenuTooltip::LastMessage(), "no_path");
  EXPECT_EQ(game->Menu().TaskUnavailableSoundsPlayed(), 1);
  game->Tasks().CancelTask(*game->QueuedOn("P2"));
  EXPECT_EQ(game->Menu().IgnorePathBlokerCount(), 2);
  game->Click("P4");
  EXPECT_NE(game->QueuedOn("P4"), nullptr);
  EXPECT_EQ(game->Menu().IgnorePathBlokerCount(), 3);
}

// Mend: clicking one unreachable object again and again counts it once, so later unreachable
// objects can still be ordered.
TEST_F(ContextMenuTest, RepeatedClicksOnOneUnreachableObjectCountOnce) {
  Start();
  for (int i = 0; i < 4; ++i) game->Click("P1");
  EXPECT_EQ(game->Menu().IgnorePathBlokerCount(), 1);
  game->Click("P2");
  EXPECT_NE(game->QueuedOn("P2"), nullptr);
  EXPECT_EQ(game->Menu().IgnorePathBlokerCount(), 2);
  EXPECT_EQ(MenuTooltip::MessageCount(), 0);
}

// Once the boulder is gone, the next finished or cancelled task lets the waiting ones go: those whose
// work point is free and reachable now. P1, whose work point the porter took at once, keeps its place
// until its work is done.
TEST_F(ContextMenuTest, OrdersOnObjectsThatBecameReachableNoLongerCount) {
  Start();
  game->Click("P1");
  game->Click("P2");
  game->Click("P3");
  ASSERT_EQ(game->Menu().IgnorePathBlokerCount(), 3);
  game->world.Find("Boulder")->SetActive(false);
  game->Frames(1);
  game->Click("Hut");
  game->Click("Hut");  // withdraws the hut's task
  game->Frames(1);
  EXPECT_EQ(game->Menu().IgnorePathBlokerCount(), 1);
  game->Click("P4");
  EXPECT_NE(game->QueuedOn("P4"), nullptr);
  EXPECT_EQ(game->Menu().IgnorePathBlokerCount(), 1);
  // P1 done: its entry goes with it.
  for (int guard = 0; guard < 400 && game->QueuedOn("P1"); ++guard) game->Frames(1);
  EXPECT_EQ(game->QueuedOn("P1"), nullptr);
  EXPECT_EQ(game->Menu().IgnorePathBlokerCount(), 0);
}

TEST_F(ContextMenuTest, ButtonLooksComeFromTheFirstRecordListingTheTask) {
  Start();
  const auto look = game->Menu().GetSpriteForTask(game->Task("Chop"));
  ASSERT_EQ(look.size(), 3u);
  EXPECT_EQ(look[0], game->Asset<engine::Sprite>("sprites/ContextMenu/ClearHover"));
  EXPECT_EQ(look[1], game->Asset<engine::Sprite>("sprites/ContextMenu/ClearNormal"));
  EXPECT_EQ(look[2], game->Asset<engine::Sprite>("sprites/ContextMenu/ClearPressed"));
  EXPECT_TRUE(game->Menu().GetSpriteForTask(game->Task("Gather")).empty());
}

TEST_F(ContextMenuTest, HoveringAButtonShowsItsTaskAndHoldsTheLevelPointer) {
  Start();
  game->Click("Grove");
  const auto items = game->Menu().OpenItems();
  ASSERT_EQ(items.size(), 3u);
  game->MoveTo(items[0].screenRect.Center());
  EXPECT_TRUE(Level::KestraLevel::ExistingInstance()->IgnoreMouse());
  EXPECT_EQ(TooltipText().rfind("task_chop", 0), 0u) << TooltipText();
  game->MoveTo({10.0f, 10.0f});
  EXPECT_FALSE(Level::KestraLevel::ExistingInstance()->IgnoreMouse());
  EXPECT_EQ(TooltipText(), "");
}

// A trigger authored for two openings of the ring completes on the second.
TEST_F(ContextMenuTest, TheMenuTriggerCountsOpenings) {
  Start();
  auto* trigger = game->Asset<Level::ContextMenu::ContextMenuTrigger>("triggers/MenuShown");
  ASSERT_NE(trigger, nullptr);
  auto handler = trigger->GetHandler();
  handler->Start();
  game->Click("Hut");  // ordered at once: no ring
  game->Click("Grove");
  EXPECT_EQ(handler->CurrentCount(), 1);
  EXPECT_FALSE(handler->IsComplete());
  game->Click("Hut");
  game->Click("Pair");
  EXPECT_TRUE(handler->IsComplete());
  handler->Stop();
}

// Mend: a task without a look shows the template's look, even on a pooled button that showed another
// task's look before.
TEST_F(ContextMenuTest, ATaskWithoutALookKeepsTheTemplatesLook) {
  ContextMenuWorld::Options options;
  options.moreObjects = R"(, {"name": "Field", "template": "sites/Field", "position": [-7.3, 0]})";
  Start(options);
  game->Click("Grove");
  const auto first = game->Menu().OpenItems();
  ASSERT_EQ(first.size(), 3u);
  game->Click("Hut");
  game->Click("Field");
  const auto items = game->Menu().OpenItems();
  ASSERT_EQ(items.size(), 2u);
  const char* pictures[] = {"sprites/ContextMenu/BuildNormal", "sprites/ContextMenu/ClearNormal"};
  const char* hovers[] = {"sprites/ContextMenu/BuildHover", "sprites/ContextMenu/ClearHover"};
  const std::vector<engine::SceneObject*> buttons = game->ActiveButtons();
  ASSERT_EQ(buttons.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(buttons[i]->GetComponent<engine::ui::Image>()->GetSprite(), game->Asset<engine::Sprite>(pictures[i]));
    EXPECT_EQ(buttons[i]->GetComponent<engine::ui::Button>()->GetSpriteState().highlightedSprite,
              game->Asset<engine::Sprite>(hovers[i]));
  }
  // Two tasks: 180 degrees apart.
  EXPECT_NEAR(buttons[1]->GetTransform().LocalPosition().y, -120.0f, 0.01f);
}

// Records what the blocked-route display was asked to draw.
class RouteDisplay : public engine::Behaviour, public Level::ContextMenu::IBlockedPathDisplay {
 public:
  void Show(Vantor::Game::LevelObject::Components::Work::WorkComponent* workComponent,
            Vantor::Game::NavGraph::NavGraphPoint* basePoint) override {
    sites.push_back(workComponent);
    bases.push_back(basePoint);
  }
  std::vector<Vantor::Game::LevelObject::Components::Work::WorkComponent*> sites;
  std::vector<Vantor::Game::NavGraph::NavGraphPoint*> bases;
};

TEST_F(ContextMenuTest, ANoPathRefusalShowsTheBlockedRoute) {
  Start();
  auto* display = game->world.CreateObject("Routes")->AddComponent<RouteDisplay>();
  for (const char* post : {"P1", "P2", "P3", "P4"}) game->Click(post);
  game->Click("Well");
  using WorkComponent = Vantor::Game::LevelObject::Components::Work::WorkComponent;
  const std::vector<WorkComponent*> sites = {game->world.Find("P4")->GetComponent<WorkComponent>(), nullptr};
  EXPECT_EQ(display->sites, sites);
  EXPECT_EQ(display->bases, (std::vector<Vantor::Game::NavGraph::NavGraphPoint*>{game->Menu().BasePoint(), game->Menu().BasePoint()}));
}

// Near the screen's edges the ring is moved inside the canvas, keeping the template's 24-unit
// margins: the 380-unit ring's centre stays 214 units from every edge of the 1920 x 1080 canvas.
TEST_F(ContextMenuTest, TheRingStaysInsideTheCanvas) {
  ContextMenuWorld::Options options;
  options.moreObjects = R"(, {"name": "TopRight", "template": "sites/Grove", "position": [9, 4.3]},
      {"name": "BottomLeft", "template": "sites/Grove", "position": [-9.2, -5]})";
  Start(options);
  const struct {
    const char* object;
    engine::Vector2 centre;
  } cases[] = {{"TopRight", {1920.0f - 214.0f, 1080.0f - 214.0f}}, {"BottomLeft", {214.0f, 214.0f}}, {"Grove", {460.0f, 640.0f}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.object);
    game->Click(each.object);
    ASSERT_TRUE(game->Menu().IsOpen());
    const engine::Vector2 centre = game->Menu().GetSceneObject().GetTransform().Position().XY();
    EXPECT_NEAR(centre.x, each.centre.x, 0.01f);
    EXPECT_NEAR(centre.y, each.centre.y, 0.01f);
  }
}

}  // namespace
