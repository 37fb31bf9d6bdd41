/*
 * Checks the events of several game classes: that subtypes keep their numbers, that payloads
 * arrive through the bus unchanged, and that an event built empty can be filled afterwards. The
 * bus calls listeners before the dispatch returns, so a test can look at the results on the next
 * line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerBackpackEvent.h"
#include "Vantor/Game/LevelObject/Components/StatedGameObjects/StatedGameObjectsComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentEvent.h"
#include "engine/World.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Common::SceneManagement::SceneSwitcherEvent;
using Vantor::Common::SceneManagement::SceneSwitcherEventType;
using Vantor::Game::LevelObject::Components::Runner::RunnerBackpackEvent;
using Vantor::Game::LevelObject::Components::Runner::RunnerBackpackEventType;
using Vantor::Game::LevelObject::Components::Runner::RunnerComponent;
using Vantor::Game::LevelObject::Components::StatedGameObjects::StatedGameObjectsComponent;
using Vantor::Game::LevelObject::Components::StatedGameObjects::StatedGameObjectsComponentEvent;
using Vantor::Game::LevelObject::Components::StatedGameObjects::StatedGameObjectsComponentEventType;
using Vantor::Game::LevelObject::Components::Worker::WorkerComponentEvent;
using Vantor::Game::LevelObject::Components::Worker::WorkerComponentEventType;
using Vantor::Game::Resources::ResourceValue;

// What a listener saw, copied out while the event was delivered.
struct Seen {
  std::vector<float> progress;
  // The size is enough for the test, so the list itself is not kept beyond the event's life.
  std::vector<std::size_t> resourceCounts;
  const RunnerComponent* runner = nullptr;
  void OnSceneSwitcherEvent(const SceneSwitcherEvent& e) { progress.push_back(e.Progress()); }
  void OnRunnerBackpackEvent(const RunnerBackpackEvent& e) {
    resourceCounts.push_back(e.Resources().size());
    runner = e.Target();
  }
};

TEST(CatalogueEventTest, SubtypesKeepTheirAuthoredNumbers) {
  // Trigger settings store subtypes by number.
  WorkerComponentEvent received(WorkerComponentEventType::TaskRecieved, nullptr);
  WorkerComponentEvent cancelled(WorkerComponentEventType::TaskCancelled, nullptr);
  // Inserting or reordering enumerators would shift these numbers, and settings already stored
  // would then mean another subtype.
  EXPECT_EQ(static_cast<int>(received.EventSubtype()), 0);
  EXPECT_EQ(static_cast<int>(cancelled.EventSubtype()), 3);
  EXPECT_EQ(received.Target(), nullptr);
}

TEST(CatalogueEventTest, PayloadsReachTheListeners) {
  // The bus sits on an object of a world, so the world has to be there before the bus is asked
  // for.
  engine::World world;
  EventManager& bus = *EventManager::Instance();
  Seen seen;
  // No event class is named here: it is taken from the parameter of the method.
  bus.AddEventListener(&seen, &Seen::OnSceneSwitcherEvent);
  bus.AddEventListener(&seen, &Seen::OnRunnerBackpackEvent);
  auto* runner = reinterpret_cast<RunnerComponent*>(&seen);  // only compared, never used
  // Both are null, which is enough because the listener counts the entries and does not read
  // through them.
  const ResourceValue* wood = nullptr;
  const ResourceValue* stone = nullptr;

  // Each event is a temporary that ends with its statement, which is why Seen copies what it
  // needs.
  bus.DispatchEvent(SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingProgress, 0.4f));
  bus.DispatchEvent(RunnerBackpackEvent(RunnerBackpackEventType::ResourcesMovedToTheLevel, runner, {wood, stone}));

  // An exact comparison holds because the value is only passed along, with no arithmetic on it.
  EXPECT_EQ(seen.progress, std::vector<float>{0.4f});
  EXPECT_EQ(seen.resourceCounts, std::vector<std::size_t>{2});
  EXPECT_EQ(seen.runner, runner);
}

TEST(CatalogueEventTest, AnEventBuiltEmptyIsFilledByInit) {
  StatedGameObjectsComponentEvent event;
  auto* target = reinterpret_cast<StatedGameObjectsComponent*>(&event);  // only compared
  event.Init(StatedGameObjectsComponentEventType::None, target);
  // None is number 1 in this enum, not 0, so it must not be taken for the zero value.
  EXPECT_EQ(static_cast<int>(event.EventSubtype()), 1);
  EXPECT_EQ(event.Target(), target);
}

}  // namespace
