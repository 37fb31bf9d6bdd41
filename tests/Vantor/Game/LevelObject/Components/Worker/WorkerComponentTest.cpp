/*
 * Checks how a worker is counted, when it is free, how speed bonuses add up on it and how triggers
 * follow its tasks. The tests share one level with a walking porter, a work site and a "Switcher"
 * that stands still and changes its resource and availability with its state. Tasks are added
 * through the manager and need a frame before a worker holds them. Triggers are then tested
 * through a handler that is started on the Switcher and counts matching events.
 */
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"

#include <gtest/gtest.h>

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/WorkerSpeedBonus.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentTrigger.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "engine/content/FieldValue.h"
#include "engine/content/ReadContext.h"
#include "engine/content/TypeRegistry.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Game::Bonuses::BonusEvent;
using Vantor::Game::Bonuses::BonusEventType;
using Vantor::Game::Bonuses::LevelObjectBonuses::AffectedLevelObject;
using Vantor::Game::Bonuses::LevelObjectBonuses::Speed::WorkerSpeedBonus;
using Vantor::Game::LevelObject::LevelObjectStatesList;
using Vantor::Game::LevelObject::Components::Worker::WorkerComponentEvent;
using Vantor::Game::LevelObject::Components::Worker::WorkerComponentEventType;
using Vantor::Game::LevelObject::Components::Worker::WorkerComponentTrigger;
using Vantor::Game::Resources::ResourceValue;

// X and Y cost the same, so either goes to a worker in the same way and only the task's identity
// can make the trigger respond differently.
const char* kWorkerComponentAssets = R"([
  {"id": "resources/Helper", "type": "WorkerResource", "name": "Helper"},
  {"id": "tasks/X", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}]},
  {"id": "tasks/Y", "type": "Task", "taskCostsNew": [{"resource": "resources/Porter", "resourceCount": 1}]},
  {"id": "triggers/DoneWithX", "type": "WorkerComponentTrigger", "eventType": "TaskComplete", "targetType": "TriggerOwner",
   "possibleTasks": ["tasks/X"]}
])";

// A worker that never walks: an Active porter in "Stand", a Busy helper in "Rest".
const char* kWorkerComponentTemplates = R"([
  {"id": "test/Switcher", "object": {"name": "Switcher", "components": [
    {"type": "NavGraphAgent", "speed": 0},
    {"type": "LevelObject", "tagCollection": ["switcher"], "currentStateName": "Stand", "states": [{"name": "Stand"}, {"name": "Rest"}]},
    {"type": "WorkerComponent", "componentStates": [
      {"levelObjectStatesList": ["Stand"], "stateType": "Active", "resource": "resources/Porter"},
      {"levelObjectStatesList": ["Rest"], "stateType": "Busy", "resource": "resources/Helper"}]}
  ]}},
  {"id": "test/Site", "object": {"name": "Site", "components": [
    {"type": "LevelObject", "currentStateName": "Site", "states": [{"name": "Site"}]},
    {"type": "WorkComponent", "componentStates": [
      {"levelObjectStatesList": ["Site"], "stateType": "WorkStartsWithAllWorkers", "workTime": 100}]}
  ], "children": [{"name": "Spot", "components": [{"type": "NavGraphPoint", "radius": 0.2}]}]}}
])";

class WorkerComponentTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  // The Switcher at 5 stands nearer to the site at 20 than the porter at 1. The task tests rely on
  // the Switcher being the one that gets the task.
  WorkerComponentTest() {
    Build(R"(, {"name": "Switcher", "template": "test/Switcher", "position": [5, 0]},
             {"name": "Site", "template": "test/Site", "position": [20, 0]})" +
              Porter("Porter", 1),
          kWorkerComponentAssets, kWorkerComponentTemplates);
  }
};

TEST_F(WorkerComponentTest, ABusyWorkerIsCountedAndRegisteredButNotFreeAndSwitchingMovesTheCount) {
  // Both workers count as porters at first. The change to "Rest" takes the Switcher out of that
  // count and adds it to the helpers, so the total stays at two.
  EXPECT_EQ(Count("Porter"), 2.0f);
  EXPECT_EQ(Count("Helper"), 0.0f);
  EXPECT_TRUE(Worker("Switcher")->IsFree());
  Object("Switcher")->SetCurrentStateName("Rest");
  EXPECT_EQ(Count("Porter"), 1.0f);
  EXPECT_EQ(Count("Helper"), 1.0f);
  EXPECT_FALSE(Worker("Switcher")->IsFree());
  const auto workers = Manager().TaskWorkers();
  // Still two entries: changing state must neither drop the Switcher from the manager nor leave it
  // listed twice.
  ASSERT_EQ(workers.size(), 2u);
  EXPECT_EQ(workers.back(), Worker("Switcher"));  // registered again, at the end
}

TEST_F(WorkerComponentTest, AWorkerCarryingGoodsIsNotFreeUntilItsBackpackIsEmpty) {
  const Vantor::Game::Resources::Resource* wood = ResourceNamed("Wood");
  // The backpack call takes a pointer to the list, which is why the goods are a named local and
  // can be given to both workers.
  const std::vector<ResourceValue> goods{ResourceValue(wood, 2.0f)};
  Worker("Porter")->AddResourceValuesToBackpack(&goods);
  EXPECT_FALSE(Worker("Porter")->IsFree());
  // Without a runner the goods are dropped.
  Worker("Switcher")->AddResourceValuesToBackpack(&goods);
  EXPECT_TRUE(Worker("Switcher")->IsFree());
}

TEST_F(WorkerComponentTest, SpeedBonusesAffectingTheUnitMultiplyAndOthersDoNot) {
  std::vector<std::unique_ptr<WorkerSpeedBonus>> bonuses;
  // The porter is matched by the first two bonuses, which gives 1.25 * 2 = 2.5; the third names a
  // tag it does not have. The Switcher matches none of them and stays at 1.
  for (const auto& [modifier, tag] : std::vector<std::pair<float, std::string>>{{1.25f, "worker"}, {2.0f, "worker"}, {3.0f, "other"}}) {
    auto bonus = std::make_unique<WorkerSpeedBonus>();
    bonus->SetSpeedModifier(modifier);
    AffectedLevelObject affected;
    affected.SetTarget(Vantor::Utils::Tags::TagCollection{tag}, LevelObjectStatesList({"Free"}));
    bonus->SetAffectedLevelObjects({affected});
    world->Level()->AddBonus(bonus.get());
    EventManager::Instance()->DispatchEvent(BonusEvent(BonusEventType::Activated, bonus.get()));
    bonuses.push_back(std::move(bonus));
  }
  EXPECT_FLOAT_EQ(Worker("Porter")->ResultSpeedBonus(), 2.5f);
  EXPECT_FLOAT_EQ(Worker("Switcher")->ResultSpeedBonus(), 1.0f);
  // The level was given plain pointers, so the bonuses are taken out of it before the vector
  // destroys them.
  for (auto& bonus : bonuses) world->Level()->RemoveBonus(bonus.get());
}

TEST_F(WorkerComponentTest, ATaskRecievedTransitionStartedAfterTheTaskCameCountsOnceAtTheEndOfThatFrame) {
  ASSERT_NE(Manager().AddTask(Object("Site"), TaskNamed("X")), nullptr);
  world->Frames(1);
  // The task must already be held before the handler starts; otherwise the test would only show an
  // ordinary event being counted.
  ASSERT_NE(Worker("Switcher")->CurrentTask(), nullptr);
  const auto trigger = std::make_unique<WorkerComponentTrigger>();
  engine::ContentErrors errors;
  const engine::ReadContext where(errors, "test", "", &world->database, nullptr);
  // Fills the trigger through its registered type from fields written here, since the level's
  // assets hold no trigger for this event. It names no possible tasks.
  engine::TypeRegistry::Instance().FindAsset("WorkerComponentTrigger")->ReadAsset(
      *trigger, engine::FieldValue::Members({{"eventType", "TaskRecieved"}, {"targetType", "TriggerOwner"}}, where, {}), where);
  auto handler = trigger->GetHandler(Object("Switcher"));
  handler->Start();
  // Starting does not count the task at once. The count must appear only after the next frame, and
  // be one.
  EXPECT_EQ(handler->CurrentCount(), 0);
  world->Frames(1);
  EXPECT_EQ(handler->CurrentCount(), 1);
  EXPECT_TRUE(handler->IsComplete());
}

TEST_F(WorkerComponentTest, ATriggerForTaskXIgnoresTheCompletionOfAnotherTask) {
  ASSERT_NE(Manager().AddTask(Object("Site"), TaskNamed("Y")), nullptr);
  world->Frames(1);
  const auto* trigger = world->Asset<WorkerComponentTrigger>("triggers/DoneWithX");
  // The handler starts after Y was assigned and before it is completed, so the completion falls
  // within its watch.
  auto handler = trigger->GetHandler(Object("Switcher"));
  handler->Start();
  ASSERT_NE(Worker("Switcher")->CurrentTask(), nullptr);
  Worker("Switcher")->CompleteTask();
  EXPECT_EQ(handler->CurrentCount(), 0);
  // Shows that the task really ended, so the count of zero above comes from the task filter and
  // not from a completion that never happened.
  EXPECT_EQ(Worker("Switcher")->CurrentTask(), nullptr);
}

}  // namespace
