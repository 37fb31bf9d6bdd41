/*
 * Runs a producer that sets goods down at a pallet and checks when PalletController reports them
 * and what the pallet's animator plays. The same scene is run twice, once with the pallet joined
 * to the camp by road and once with the road cut. Time drives everything: the granary produces by
 * itself as the level clock advances, and the test listens on the static handler and looks at the
 * animator at two moments.
 */
#include "Game/Level/Creatures/PalletController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Level/GameLevelWorld.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/animation/Animator.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::Creatures::PalletController;

// No transitions between the three animation states are listed, so a change from "idle" to "work"
// or "work end" has to be started by code.
const char* kPalletAssets = R"([
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/Pallet", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
   "levelEndTrigger": "triggers/Complete"},
  {"id": "animators/Pallet", "type": "AnimatorController", "parameters": [{"name": "WorkProgress", "type": "Float"}],
   "layers": [{"name": "Base", "defaultState": "idle", "states": [
     {"name": "idle", "length": 1}, {"name": "work", "length": 1}, {"name": "work end", "length": 1}]}]}
])";

// The granary's producer refers to this template by its id and sets the goods down in their state
// "Ripe".
const char* kGoods = R"([{"id": "pallet/Goods", "object": {"name": "Goods", "components": [
  {"type": "LevelObject", "currentStateName": "Ripe", "states": [{"name": "Ripe"}]}]}}])";

// The camp at x = -4 and the pallet at x = 2 on one road, or (cut) on two roads that do not meet.
std::string PalletScene(bool cut) {
  // The cut leaves out the edge from vertex 1 at x = -1 to vertex 2 at x = 1. The camp at -4 is
  // then on the left road and the pallet at 2 on the right one, with no path between them.
  const std::string edges = cut ? R"([{"vertex1": 0, "vertex2": 1}, {"vertex1": 2, "vertex2": 3}])"
                                : R"([{"vertex1": 0, "vertex2": 1}, {"vertex1": 1, "vertex2": 2}, {"vertex1": 2, "vertex2": 3}])";
  // The producer finds the pallet and the camp through their tags, not through references, so the
  // tags here must match nearestPointTag and basePointTag. The animator sits on a child of the
  // pallet.
  return R"({"id": "graph", "name": "NavGraph", "components": [{"type": "NavGraph",
      "vertices": [[-4, 0], [-1, 0], [1, 0], [4, 0]], "edges": )" + edges + R"(}]},
    {"id": "camp", "name": "Camp", "tag": "Main Base", "position": [-4, 0], "components": [{"type": "NavGraphPoint", "radius": 0.3}]},
    {"id": "pallet", "name": "Pallet", "tag": "Pallet", "position": [2, 0], "components": [{"type": "NavGraphPoint", "radius": 0.3}],
     "children": [{"id": "picture", "name": "Pallet picture", "components": [{"type": "Animator", "controller": "animators/Pallet"}]}]},
    {"id": "granary", "name": "Granary", "position": [2, 1], "components": [
      {"type": "LevelObject", "currentStateName": "Filling", "states": [{"name": "Filling"}]},
      {"type": "ObjectProducerComponent", "componentStates": [
        {"levelObjectStatesList": ["Filling"], "stateType": "ContinuousProducingWithWaitGathering", "time": 2,
         "nearestPointTag": "Pallet", "basePointTag": "Main Base",
         "objects": [{"producedObject": "pallet/Goods", "levelObjectStateName": "Ripe"}]}]},
      {"type": "PalletController"}]})";
}

// Goods set down on a pallet the camp can reach are reported with the pallet point; on a pallet cut
// off from the camp the pallet still shows work starting but reports nothing.
TEST(PalletControllerTest, ReportsGoodsOnlyOnAPalletTheCampCanReach) {
  for (const bool cut : {false, true}) {
    leveltest::LevelContent content;
    content.assets = kPalletAssets;
    content.templates = kGoods;
    content.tags = R"(["Main Base", "Pallet"])";
    content.objects = gameleveltest::LevelScene("levels/Pallet", PalletScene(cut));
    GameLevelWorld game(content, 1);
    ASSERT_TRUE(game.Build());
    std::vector<const Vantor::Game::NavGraph::NavGraphPoint*> reported;
    // Added before the clock runs, so no report is missed. The callback refers to the local vector
    // and the handler is static, so it is removed again within the same pass of the loop.
    const int key = PalletController::ResourceProducedHandler.Add(
        [&reported](Vantor::Game::NavGraph::NavGraphPoint* point) { reported.push_back(point); });
    auto* animator = game.ComponentOn<engine::Animator>("Pallet picture");
    // One second in, the production of 2 seconds is still under way, and both variants must show
    // "work".
    game.RunUntilLevelTime(1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("work")) << "cut " << cut;
    // By second 4 the first goods are done. Nothing in the scene gathers them, and exactly one
    // report is expected.
    game.RunUntilLevelTime(4.0f);
    PalletController::ResourceProducedHandler.Remove(key);
    auto* pallet = game.ComponentOn<PalletController>("Granary");
    EXPECT_EQ(pallet->IsUnlocked(), !cut);
    if (cut) {
      EXPECT_TRUE(reported.empty());
      // Without a report the picture also never reaches "work end"; it is still at "work" from the
      // start of production.
      EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("work"));
    } else {
      // Asserted so that front() below is not called on an empty vector.
      ASSERT_EQ(reported.size(), 1u);
      EXPECT_EQ(reported.front(), game.ComponentOn<Vantor::Game::NavGraph::NavGraphPoint>("Pallet"));
      EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("work end"));
    }
  }
}

}  // namespace
