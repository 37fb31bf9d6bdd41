/*
 * Checks how long a mouse rests, which goods it eats at its pallet, and when it leaves things
 * alone. MiceLevel puts the mouse, its pallet and optional further objects into one level; the
 * tests then set the mouse's state by hand and raise PalletController's static handler with a
 * pallet point, in place of a real producer. Goods are eaten only when the raised point is the
 * mouse's own waypoint and the mouse stands at the pallet, either at that moment or on a later
 * arrival. The effects are read from the scene, the mouse's state, the event bus and the task
 * queue.
 */
#include "Game/Level/Creatures/Mouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Level/Creatures/MouseTarget.h"
#include "Game/Level/Creatures/PalletController.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/MouseEvent.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/content/ValidateContent.h"
#include "support/TempFolder.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::Creatures::Mouse;
using Level::Creatures::PalletController;

// The mouse refers to the trap by its id "resources/MouseTrap", while the player's saved count is
// stored under its name "MouseTrap".
const char* kMouseAssets = R"([
  {"id": "resources/Food", "type": "Resource", "name": "Food"},
  {"id": "resources/Porter", "type": "WorkerResource", "name": "Porter"},
  {"id": "resources/MouseTrap", "type": "Resource", "name": "MouseTrap"},
  {"id": "tasks/Fetch", "type": "Task", "taskCostsNew": []},
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/Mice", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
   "levelEndTrigger": "triggers/Complete",
   "onLevelResources": [{"resource": "resources/Food", "count": 0, "resourceLimit": 50}]}
])";

// The pallet stands at the origin, so the x passed to Goods is also the distance between goods and
// pallet. The waypoint is the pallet's NavGraphPoint component, the same pointer that the tests
// raise.
const char* kMouse = R"({"id": "mouse", "name": "Mouse", "position": [0, -3], "components": [
    {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle"}, {"name": "RunToNextPoint"},
      {"name": "RunFinished"}, {"name": "Ready"}, {"name": "Eating"}]},
    {"type": "Mouse", "idleTime": 4, "slowingFactor": 2, "waypoint": "#pallet/NavGraphPoint",
     "slowableItemResource": "resources/MouseTrap"}]},
  {"id": "pallet", "name": "Pallet", "position": [0, 0], "components": [{"type": "NavGraphPoint", "radius": 0.3}]})";

// The goods offer the Fetch task in their only state, so an order for them can be queued. Their
// work point is a child object, which belongs to the goods and not to the pallet.
std::string Goods(float x) {
  return R"({"id": "goods", "name": "Goods", "position": [)" + std::to_string(x) + R"(, 0], "components": [
    {"type": "LevelObject", "currentStateName": "Ripe", "states": [{"name": "Ripe", "tasks": ["tasks/Fetch"]}]},
    {"type": "WorkComponent", "workPoints": ["#spot/NavGraphPoint"], "componentStates": [
      {"levelObjectStatesList": ["Ripe"], "stateType": "WorkStartsWithOneWorker", "workTime": 1}]},
    {"type": "MouseTarget"}], "children": [
    {"id": "spot", "name": "Goods spot", "components": [{"type": "NavGraphPoint", "radius": 0.3}]}]})";
}

// The separating comma is added only when there are further objects, since a trailing comma would
// make the scene invalid JSON.
leveltest::LevelContent MiceLevel(const std::string& more = "") {
  leveltest::LevelContent content;
  content.assets = kMouseAssets;
  content.objects = gameleveltest::LevelScene("levels/Mice", std::string(kMouse) + (more.empty() ? "" : ", " + more));
  return content;
}

Vantor::Game::LevelObject::LevelObject& MouseObject(const GameLevelWorld& game) {
  return *game.ComponentOn<Vantor::Game::LevelObject::LevelObject>("Mouse");
}

// The mouse rests in "Idle" idleTime seconds (longer on easy, shorter on hard, slowingFactor times
// longer when the player's slowing flag is on) before it runs again.
TEST(MouseTest, RestsByDifficultyAndTheSlowingFlag) {
  struct Case {
    int gameMode;
    bool slowFlag;
    float rest;
  };
  // Starting from idleTime 4, mode 1 gives 4, mode 2 gives 3 and mode 0 gives 5. The flag then
  // applies slowingFactor 2 to the mode's value: 2 * 4 = 8 and 2 * 3 = 6.
  const std::vector<Case> cases = {{1, true, 8.0f}, {1, false, 4.0f}, {2, false, 3.0f}, {0, false, 5.0f}, {2, true, 6.0f}};
  for (const Case& c : cases) {
    GameLevelWorld game(MiceLevel(), c.gameMode);
    // Saved before the build, so the count is in the profile before the mouse begins its rest.
    if (c.slowFlag) game.Player()->SavePersistentResourceCount("MouseTrap", 1.0f);
    ASSERT_TRUE(game.Build());
    game.RunUntilLevelTime(0.0f);
    // The rest is measured on the level clock from here, not counted in steps.
    const float start = game.GameLevel()->CurrentLevelTime();
    // -1 means the mouse has not run yet. If it never does within 400 steps, the value stays -1
    // and fails the comparison below.
    float ran = -1.0f;
    for (int guard = 0; guard < 400 && ran < 0.0f; ++guard) {
      game.world.Step();
      if (MouseObject(game).CurrentStateName() == "RunToNextPoint") ran = game.GameLevel()->CurrentLevelTime() - start;
    }
    // The state is only looked at after whole steps, so the measured time can be a little off;
    // 0.25 still tells neighbouring values such as 3 and 4 apart.
    EXPECT_NEAR(ran, c.rest, 0.25f) << "mode " << c.gameMode << " slow " << c.slowFlag;
  }
}

// Goods set down while the mouse stands "Ready" are eaten half a second later when they lie closer
// than 0.5 to the pallet point: their queued task is cancelled, one MouseEvent goes out, the goods
// are gone and the mouse is "Eating". Farther goods stay.
TEST(MouseTest, EatsGoodsOnlyCloserThanHalfAUnitToThePallet) {
  struct Case {
    float x;
    bool eaten;
  };
  // 0.49 and 0.5 sit on either side of the limit: goods at exactly 0.5 stay.
  for (const Case& c : std::vector<Case>{{0.49f, true}, {0.5f, false}, {0.0f, true}, {0.8f, false}}) {
    GameLevelWorld game(MiceLevel(Goods(c.x)), 1);
    ASSERT_TRUE(game.Build());
    game.RunUntilLevelTime(0.0f);
    int eaten = 0;
    // A member function of a local struct cannot use the test's local variables, so the listener
    // gets a pointer to the count.
    struct Counter {
      int* count;
      void On(const Level::MouseEvent& event) {
        if (event.EventSubtype() == Level::MouseEventType::Eated) ++*count;
      }
    } counter{&eaten};
    auto* bus = Vantor::Common::Events::EventManager::Instance();
    bus->AddEventListener<Level::MouseEvent>(&counter, &Counter::On);
    auto* goods = game.ComponentOn<Vantor::Game::LevelObject::LevelObject>("Goods");
    auto* manager = Vantor::Game::TaskManagement::TaskManager::Instance();
    // The order must really be queued, or the queue comparison at the end would show nothing.
    ASSERT_TRUE(manager->AddTask(goods, game.Asset<Vantor::Game::TaskManagement::Task>("tasks/Fetch")));
    // Taken after the order was added: eating must bring the size down by one, and goods left
    // alone must keep it as it is.
    const size_t queued = manager->TasksQueue().size();
    MouseObject(game).SetCurrentStateName("Ready");
    PalletController::ResourceProducedHandler.Raise(game.ComponentOn<Vantor::Game::NavGraph::NavGraphPoint>("Pallet"));
    // Ten steps are enough to cover the half second between the goods being set down and being
    // eaten.
    for (int i = 0; i < 10; ++i) game.world.Step();
    const bool gone = testsupport::FindAny(game.world, "Goods") == nullptr;
    EXPECT_EQ(gone, c.eaten) << c.x;
    EXPECT_EQ(eaten, c.eaten ? 1 : 0) << c.x;
    EXPECT_EQ(MouseObject(game).CurrentStateName(), c.eaten ? "Eating" : "Ready") << c.x;
    // Eaten goods leave no order behind.
    EXPECT_EQ(manager->TasksQueue().size(), c.eaten ? queued - 1 : queued) << c.x;
    // The listener is registered by address and counter ends with this iteration, so it leaves the
    // bus before the next case adds its own.
    bus->RemoveEventListener<Level::MouseEvent>(&counter, &Counter::On);
  }
}

// A mouse that is away when goods are set down eats them as soon as it stands "Ready" at the pallet.
TEST(MouseTest, AMouseAwayEatsOnArrival) {
  GameLevelWorld game(MiceLevel(Goods(0.1f)), 1);
  ASSERT_TRUE(game.Build());
  game.RunUntilLevelTime(0.0f);
  // The goods lie well within reach at 0.1, so the mouse's absence is the only thing that keeps
  // them uneaten during the next steps.
  PalletController::ResourceProducedHandler.Raise(game.ComponentOn<Vantor::Game::NavGraph::NavGraphPoint>("Pallet"));
  for (int i = 0; i < 5; ++i) game.world.Step();
  EXPECT_NE(testsupport::FindAny(game.world, "Goods"), nullptr);
  // "RunFinished" stands for the arrival at the pallet. One step afterwards is enough for the
  // goods to be gone.
  MouseObject(game).SetCurrentStateName("RunFinished");
  game.world.Step();
  EXPECT_EQ(testsupport::FindAny(game.world, "Goods"), nullptr);
  EXPECT_EQ(MouseObject(game).CurrentStateName(), "Eating");
}

// Another pallet's goods, and a level with nothing to eat, leave the mouse as it is.
TEST(MouseTest, IgnoresOtherPalletsAndALevelWithoutGoods) {
  GameLevelWorld game(MiceLevel(R"({"id": "other", "name": "Other pallet", "position": [3, 0], "components": [{"type": "NavGraphPoint", "radius": 0.3}]})"), 1);
  ASSERT_TRUE(game.Build());
  game.RunUntilLevelTime(0.0f);
  MouseObject(game).SetCurrentStateName("Ready");
  // The first call names a point that is not the mouse's waypoint. The second names the right one,
  // but the scene holds no object with a MouseTarget.
  PalletController::ResourceProducedHandler.Raise(game.ComponentOn<Vantor::Game::NavGraph::NavGraphPoint>("Other pallet"));
  PalletController::ResourceProducedHandler.Raise(game.ComponentOn<Vantor::Game::NavGraph::NavGraphPoint>("Pallet"));
  for (int i = 0; i < 10; ++i) game.world.Step();
  EXPECT_EQ(MouseObject(game).CurrentStateName(), "Ready");
  // An arrival with nothing to eat turns the mouse "Ready" within the same call, without a step.
  MouseObject(game).SetCurrentStateName("RunFinished");
  EXPECT_EQ(MouseObject(game).CurrentStateName(), "Ready");
}

// The object has a MouseTarget and nothing else, so the missing WorkComponent is what the
// validation has to report, together with the object's place in the scene.
TEST(MouseTest, GoodsAMouseMayEatWithoutAWorkComponentAreAValidationError) {
  testsupport::TempFolder folder;
  leveltest::LevelContent content = MiceLevel(R"({"id": "bad", "name": "Bad goods", "components": [{"type": "MouseTarget"}]})");
  content.WriteTo(folder.Path());
  const std::vector<std::string> errors = engine::ValidateContent(folder.Path());
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
    return e.find("need a WorkComponent") != std::string::npos && e.find("scenes/Test.json#/objects/") != std::string::npos;
  })) << errors.size();
}

}  // namespace
