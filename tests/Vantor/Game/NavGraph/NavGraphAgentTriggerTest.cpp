/*
 * Builds a reachability trigger from JSON through the type registry, as content does, and checks
 * when its handler counts. The fixture puts a unit at one end of a two-edge line and an obstacle
 * between it and the tagged places. A test changes obstacles or fields, takes a handler from the
 * trigger, calls Start for the first check, then reads the count. Later checks come from the
 * graph's own events, so disabling or adding an obstacle is enough to drive the handler.
 */
#include "Vantor/Game/NavGraph/NavGraphAgentTrigger.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Vantor/Common/Triggers/ITriggerHandler.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/FieldValue.h"
#include "engine/content/ReadContext.h"
#include "engine/content/TypeRegistry.h"
#include "support/NavGraphScene.h"

namespace {

using Vantor::Game::NavGraph::NavGraphAgentTrigger;
using support::NavGraphScene;

// The trigger as content authors it.
std::unique_ptr<engine::Asset> MakeTrigger(const nlohmann::json& fields) {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().FindAsset("NavGraphAgentTrigger");
  EXPECT_NE(type, nullptr);
  std::unique_ptr<engine::Asset> asset = type->CreateAsset();
  engine::ContentErrors errors;
  // The context refers to errors, so mistakes found while reading gather there and can be printed
  // together below.
  const engine::ReadContext where(errors, "test", "", nullptr, nullptr);
  type->ReadAsset(*asset, engine::FieldValue::Members(fields, where, {}), where);
  EXPECT_TRUE(errors.Empty()) << errors.Text();
  return asset;
}

// A line e0 (0,0)-(4,0), e1 (4,0)-(8,0); a unit on e0, two places tagged "Main Base" on e1, one
// obstacle on e1 between them and the unit.
class NavGraphAgentTriggerTest : public ::testing::Test {
 protected:
  NavGraphAgentTriggerTest() {
    scene.SetGraph({{0, 0}, {4, 0}, {8, 0}}, {{0, 1}, {1, 2}});
    auto* agent = scene.AddAgent({1, 0});
    unit = agent->GetSceneObject().AddComponent<Vantor::Game::LevelObject::LevelObject>();
    for (const float x : {6.0f, 7.0f}) scene.AddPoint({x, 0}, 0.25f, false)->GetSceneObject().SetTag("Main Base");
    scene.world.CreateObject("Base without a point")->SetTag("Main Base");  // no point on it: skipped
    // Blocks e1 from 0.1875 to 0.3125. The nearest tagged spot is at 0.4375, more than the
    // search's 0.2 tolerance past the first crossing, so both places are cut off.
    obstacle = scene.AddPoint({5, 0}, 0.25f, true);
    trigger = MakeTrigger({{"targetType", "TriggerOwner"}, {"neededCount", 1}, {"targetPointTag", "Main Base"}});
  }

  const NavGraphAgentTrigger& Trigger() const { return static_cast<const NavGraphAgentTrigger&>(*trigger); }

  NavGraphScene scene;
  Vantor::Game::LevelObject::LevelObject* unit = nullptr;
  NavGraphScene::NavGraphPoint* obstacle = nullptr;
  std::unique_ptr<engine::Asset> trigger;
};

TEST_F(NavGraphAgentTriggerTest, FiresWhenTheObstacleCuttingTheUnitOffFromEveryTaggedPlaceIsRemoved) {
  auto handler = Trigger().GetHandler(unit);
  handler->Start();
  EXPECT_FALSE(handler->IsComplete());
  EXPECT_EQ(handler->CurrentCount(), 0);

  obstacle->SetEnabled(false);  // raises BlockersUpdated
  EXPECT_TRUE(handler->IsComplete());
  EXPECT_EQ(handler->CurrentCount(), 1);
}

TEST_F(NavGraphAgentTriggerTest, CompletesAtStartWhenAPlaceIsReachableAndCountsOncePerCheck) {
  obstacle->SetEnabled(false);
  auto twice = MakeTrigger({{"targetType", "TriggerOwner"}, {"neededCount", 2}, {"targetPointTag", "Main Base"}});
  auto handler = static_cast<const NavGraphAgentTrigger&>(*twice).GetHandler(unit);
  handler->Start();
  EXPECT_EQ(handler->CurrentCount(), 1);  // two reachable places, one count
  // Crosses e0 at 0.0375 and 0.0875, while the unit stands at 0.25 and leaves towards vertex 1.
  // The new obstacle raises an event without closing the way, which brings the count to 2.
  scene.AddPoint({0.25f, 0}, 0.1f, true);  // an obstacle behind the unit: another check, still reachable
  EXPECT_TRUE(handler->IsComplete());
}

TEST_F(NavGraphAgentTriggerTest, WithoutAnOwnerThereIsNothingToCheck) {
  // Leaves out targetType, and GetHandler below gets no owner. The obstacle is off, so a blocked
  // route cannot be what keeps the handler incomplete.
  auto any = MakeTrigger({{"neededCount", 1}, {"targetPointTag", "Main Base"}});
  obstacle->SetEnabled(false);
  auto handler = static_cast<const NavGraphAgentTrigger&>(*any).GetHandler();
  handler->Start();
  EXPECT_FALSE(handler->IsComplete());
}

}  // namespace
