/*
 * Checks two rules on worlds built from one shared set of JSON assets: a trigger on a resource
 * amount completes once the level's gold meets its threshold, and a worker kind stands in for
 * another in one direction only. For the trigger, the level config sets the starting gold, the
 * handler is started and the changes go through the level. A log turns the handler's events into a
 * string such as "UC", and that string is the whole result. The log must exist before the handler
 * starts, because a threshold already met at the start is expected to be reported too.
 */
#include "Vantor/Game/Resources/ResourceValueTrigger.h"

#include <gtest/gtest.h>

#include "Vantor/Common/Triggers/TriggerHandlerEvent.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/WorkerResource.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Vantor::Common::Triggers::ITriggerHandler;
using Vantor::Common::Triggers::TriggerHandlerEvent;
using Vantor::Common::Triggers::TriggerHandlerEventType;
using Vantor::Game::Resources::Resource;
using Vantor::Game::Resources::ResourceValueTrigger;
using Vantor::Game::Resources::WorkerResource;

// Both triggers watch gold; wood is there so that a change to a different resource can be tried.
// Of the three worker kinds, just mason names another in alsoCanActAs.
const char* kResourceValueTriggerAssets = R"([
  {"id": "gold", "type": "Resource"},
  {"id": "wood", "type": "Resource"},
  {"id": "more100", "type": "ResourceValueTrigger", "resource": "gold", "resourceCount": {"comparsionType": "More", "value": 100}},
  {"id": "less10", "type": "ResourceValueTrigger", "resource": "gold", "resourceCount": {"comparsionType": "Less", "value": 10}},
  {"id": "start150", "type": "TestLevelConfig", "onLevelResources": [{"resource": "gold", "count": 150}]},
  {"id": "start50", "type": "TestLevelConfig", "onLevelResources": [{"resource": "gold", "count": 50}]},
  {"id": "mason", "type": "WorkerResource", "alsoCanActAs": ["porter"]},
  {"id": "porter", "type": "WorkerResource"},
  {"id": "digger", "type": "WorkerResource"}
])";

struct ResourceValueTriggerCase {
  const char* config;
  const char* trigger;
  std::vector<float> changes;  // applied to gold in order
  std::string said;            // "U" update, "C" complete, per handler event
};

class ResourceValueTriggerTest : public ::testing::TestWithParam<ResourceValueTriggerCase> {};

TEST_P(ResourceValueTriggerTest, ComparesTheLevelsAmountAfterEachChange) {
  const ResourceValueTriggerCase& c = GetParam();
  leveltest::LevelContent content;
  content.assets = kResourceValueTriggerAssets;
  // The first piece is made a std::string so that + joins text; two char pointers cannot be added.
  content.objects = std::string(R"([{"name": "Level", "components": [{"type": "Level", "levelConfig": ")") + c.config +
                    R"("}]}])";
  leveltest::LevelTestWorld world{content};
  std::unique_ptr<ITriggerHandler> handler = world.Asset<ResourceValueTrigger>(c.trigger)->GetHandler();
  std::string said;
  leveltest::EventLog<TriggerHandlerEvent> log{[&](const TriggerHandlerEvent& e) {
    // Events of other handlers are left out, and every subtype except completion counts as an
    // update.
    if (e.Target() == handler.get()) said += e.EventSubtype() == TriggerHandlerEventType::TriggerHandlerComplete ? "C" : "U";
    return std::string();
  }};
  handler->Start();
  for (float change : c.changes) world.Level()->ModifyResourceCount(world.Asset<Resource>("gold"), change);
  world.Level()->ModifyResourceCount(world.Asset<Resource>("wood"), 500);  // another resource: nothing
  EXPECT_EQ(said, c.said);
}

// The last case runs 50, 20, 5: 20 is still above 10 and gives an update, 5 completes.
INSTANTIATE_TEST_SUITE_P(Cases, ResourceValueTriggerTest,
                         ::testing::Values(ResourceValueTriggerCase{"start150", "more100", {}, "C"},         // holds at the start
                                           ResourceValueTriggerCase{"start50", "more100", {30, 40}, "UC"},  // 80, then 120
                                           ResourceValueTriggerCase{"start50", "more100", {50}, "C"},       // exactly 100 counts too
                                           ResourceValueTriggerCase{"start50", "less10", {-40}, "C"},       // exactly 10
                                           ResourceValueTriggerCase{"start50", "less10", {-30, -15}, "UC"}));

TEST(WorkerResourceTest, AKindActsAsItselfAndTheKindsItStandsInFor) {
  leveltest::LevelContent content;
  content.assets = kResourceValueTriggerAssets;
  leveltest::LevelTestWorld world{content, false};
  auto* mason = world.Asset<WorkerResource>("mason");
  EXPECT_TRUE(mason->CanActAS(mason));
  EXPECT_TRUE(mason->CanActAS(world.Asset<WorkerResource>("porter")));
  EXPECT_FALSE(mason->CanActAS(world.Asset<WorkerResource>("digger")));
  // The relation is not mutual: porter lists no kind it can act as.
  EXPECT_FALSE(world.Asset<WorkerResource>("porter")->CanActAS(mason));
}

}  // namespace
