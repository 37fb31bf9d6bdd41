// The thief, the chess pawn, the running units and their counter, and the rescue helicopter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Level/Creatures/Autolycus.h"
#include "Game/Level/Creatures/ChessPawn.h"
#include "Game/Level/Creatures/HelicopterComponent.h"
#include "Game/Level/Creatures/RunningUnit.h"
#include "Game/Level/Creatures/RunningUnitsCounter.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Meta/Achievements.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentEvent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Random.h"
#include "engine/content/ValidateContent.h"
#include "support/SceneLookups.h"
#include "support/TempFolder.h"
#include "support/level/LevelTestWorld.h"

namespace {

using gameleveltest::GameLevelWorld;
using Vantor::Game::Bonuses::BonusEvent;
using Vantor::Game::LevelObject::LevelObject;

// The three bonuses differ only in id, so nothing but the draw separates them. The rescue task has
// no costs.
const char* kCreatureAssets = R"([
  {"id": "resources/Porter", "type": "WorkerResource", "name": "Porter"},
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/Creatures", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
   "levelEndTrigger": "triggers/Complete"},
  {"id": "bonuses/One", "type": "LevelTimeSpeedBonus", "duration": 5, "speedModifier": 1},
  {"id": "bonuses/Two", "type": "LevelTimeSpeedBonus", "duration": 5, "speedModifier": 1},
  {"id": "bonuses/Three", "type": "LevelTimeSpeedBonus", "duration": 5, "speedModifier": 1},
  {"id": "tasks/Rescue", "type": "Task", "taskCostsNew": []}
])";

// Builds a level from the given objects, steps it once and then lets tests push states in by
// object name. Content is static so that the validation tests can write the same level to a folder
// without building it.
struct CreatureRun {
  explicit CreatureRun(const std::string& objects, bool achieved = false) : game(Content(objects), 1) {
    // Given before the scene is built, so the player already has the achievement when the counter
    // first runs.
    if (achieved) game.Player()->CompleteAchievement(Meta::AchievementName(Meta::Achievements::RUNNING_UNIT_3));
    EXPECT_TRUE(game.Build()) << game.database.Errors().Text();
    game.world.Step();
  }
  static leveltest::LevelContent Content(const std::string& objects) {
    leveltest::LevelContent content;
    content.assets = kCreatureAssets;
    content.objects = gameleveltest::LevelScene("levels/Creatures", objects);
    // Both the helicopter's DesantPointTag and the pad's tag refer to this name, so it is declared
    // for the level.
    content.tags = R"(["Desant"])";
    return content;
  }
  std::string State(const std::string& name) const { return game.ComponentOn<LevelObject>(name)->CurrentStateName(); }
  // The name must belong to an object with a LevelObject, since the lookup result is dereferenced
  // directly. Reactions to the new state can run inside this call, which is why many checks below
  // follow without a step.
  void Set(const std::string& name, const std::string& state) const { game.ComponentOn<LevelObject>(name)->SetCurrentStateName(state); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) game.world.Step();
  }

  GameLevelWorld game;
};

const char* kThief = R"({"id": "thief", "name": "Thief", "components": [
    {"type": "LevelObject", "currentStateName": "Hide", "states": [{"name": "Hide"}, {"name": "Idle"}, {"name": "Run"},
      {"name": "Cast1"}, {"name": "Cast2"}, {"name": "Cast3"}]},
    {"type": "Autolycus", "idleTime": 1, "startCastTime": 0.5, "bonuses": ["bonuses/One", "bonuses/Two", "bonuses/Three"]}]})";

// idleTime after turning "Idle" the thief shows the drawn cast, startCastTime later the bonus it
// names starts; one who left "Idle" meanwhile shows nothing, yet the bonus still starts.
TEST(AutolycusTest, CastsTheDrawnBonusAndShowsItOnlyWhenStillIdle) {
  for (bool leaves : {false, true}) {
    CreatureRun run(kThief);
    // The log has to exist before the thief turns "Idle", so that it would also catch a bonus that
    // starts too early.
    leveltest::EventLog<BonusEvent> bonuses;
    // Seeding after the world is built keeps the draw independent of random numbers used while
    // building.
    engine::Random::SetSeed(9);
    run.Set("Thief", "Idle");
    if (leaves) run.Set("Thief", "Run");
    // Eleven steps are enough to pass idleTime but stop short of the bonus; the five further steps
    // below go past idleTime plus startCastTime.
    run.Steps(11);
    const std::string shown = run.State("Thief");
    // rfind with position 0 tests for a prefix: "Cast2" gives 0 and counts as shown, "Run" gives
    // npos and does not.
    EXPECT_EQ(shown.rfind("Cast", 0) == 0, !leaves) << shown;
    EXPECT_TRUE(bonuses.subtypes.empty()) << "not before startCastTime";
    run.Steps(5);
    // The size is asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(bonuses.subtypes.size(), 1u) << leaves;
    EXPECT_EQ(bonuses.subtypes[0], Vantor::Game::Bonuses::BonusEventType::Activated);
  }
}

// Every one of the three bonuses comes up for some seed, and a seed gives the same draw twice.
TEST(AutolycusTest, TheDrawIsSeeded) {
  // Each call builds a new world and seeds it anew, so the result depends on the seed alone and
  // not on earlier calls.
  const auto cast = [](std::uint32_t seed) {
    CreatureRun run(kThief);
    engine::Random::SetSeed(seed);
    run.Set("Thief", "Idle");
    run.Steps(11);
    return run.State("Thief");
  };
  EXPECT_EQ(cast(4), cast(4));
  std::vector<std::string> seen;
  // The seeds are fixed, so the test gives the same answer on each run. Fifteen draws leave ample
  // room for all three casts to come up.
  for (std::uint32_t seed = 1; seed <= 15; ++seed) seen.push_back(cast(seed));
  for (const char* state : {"Cast1", "Cast2", "Cast3"}) EXPECT_NE(std::find(seen.begin(), seen.end(), state), seen.end()) << state;
}

TEST(AutolycusTest, ValidationNamesAThiefWithoutThreeBonuses) {
  testsupport::TempFolder folder;
  std::string thief = kThief;
  // The comma is cut together with the third bonus so that the list stays valid JSON with two
  // entries. If the text of kThief changes and the search finds nothing, replace throws
  // std::out_of_range.
  thief.replace(thief.find(R"(, "bonuses/Three")"), std::string(R"(, "bonuses/Three")").size(), "");
  CreatureRun::Content(thief).WriteTo(folder.Path());
  const std::vector<std::string> errors = engine::ValidateContent(folder.Path());
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) { return e.find("exactly 3 bonuses") != std::string::npos; }));
}

// Only Square 2 carries a PawnsTarget, which makes it the marked one. The squares and the king are
// in the scene whatever waypoints says, so "[]" tests a pawn without a path and not a scene
// without squares.
std::string Pawn(const std::string& waypoints) {
  return R"({"id": "pawn", "name": "Pawn", "components": [
    {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle"}, {"name": "RunFinished"}, {"name": "Attack"}, {"name": "Ready"}]},
    {"type": "ChessPawn", "waypoints": )" + waypoints + R"(, "targetObject": "#king/LevelObject", "targetState": "Mate"}]},
  {"id": "king", "name": "King", "components": [{"type": "LevelObject", "currentStateName": "Safe", "states": [{"name": "Safe"}, {"name": "Mate"}]}]},
  {"id": "w1", "name": "Square 1"}, {"id": "w2", "name": "Square 2", "components": [{"type": "PawnsTarget"}]}, {"id": "w3", "name": "Square 3"})";
}

// Only the next square shows. A plain square reached goes away and the next shows; at the marked
// square the pawn attacks and the square stays; after the last the pawn is "Ready" and mates.
TEST(ChessPawnTest, WalksItsSquaresAttacksAtTheMarkedOneAndMatesAfterTheLast) {
  CreatureRun run(Pawn(R"(["#w1", "#w2", "#w3"])"));
  // A square counts as shown only if it is found, active and not already due for destruction. The
  // last condition matters because a destroyed object can still be found until the world steps.
  const auto shown = [&run](const char* name) {
    engine::SceneObject* square = testsupport::FindAny(run.game.world, name);
    return square && square->ActiveSelf() && !square->DestroyRequested();
  };
  EXPECT_TRUE(shown("Square 1"));
  EXPECT_FALSE(shown("Square 2"));
  EXPECT_FALSE(shown("Square 3"));
  // Setting "RunFinished" by hand stands for the pawn's arrival at its current square. The pawn
  // answers within the call, so its new state can be read on the next line.
  run.Set("Pawn", "RunFinished");
  EXPECT_EQ(run.State("Pawn"), "Idle");
  // The step lets the requested destruction of Square 1 take effect, after which the lookup finds
  // nothing.
  run.Steps(1);
  EXPECT_EQ(testsupport::FindAny(run.game.world, "Square 1"), nullptr);
  EXPECT_TRUE(shown("Square 2"));
  run.Set("Pawn", "RunFinished");
  EXPECT_EQ(run.State("Pawn"), "Attack");
  run.Steps(1);
  EXPECT_NE(testsupport::FindAny(run.game.world, "Square 2"), nullptr);
  // Third arrival, with no square left after it: the pawn turns "Ready" and the king, its
  // targetObject, takes the targetState "Mate" in the same call.
  run.Set("Pawn", "RunFinished");
  EXPECT_EQ(run.State("Pawn"), "Ready");
  EXPECT_EQ(run.State("King"), "Mate");
  // Arriving with an empty queue is a logged no-op.
  run.Set("Pawn", "RunFinished");
  EXPECT_EQ(run.State("Pawn"), "RunFinished");
}

// The error must also carry the path into the scene's objects, so a message without its place does
// not pass.
TEST(ChessPawnTest, ValidationNamesAPawnWithoutWaypoints) {
  testsupport::TempFolder folder;
  CreatureRun::Content(Pawn("[]")).WriteTo(folder.Path());
  const std::vector<std::string> errors = engine::ValidateContent(folder.Path());
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
    return e.find("at least one waypoint") != std::string::npos && e.find("scenes/Test.json#/objects/") != std::string::npos;
  }));
}

// Runners(4) gives one counter and "Unit 1" to "Unit 4", all starting in "Stand". Each unit names
// "Run" as the state that counts as running.
std::string Runners(int count) {
  std::string objects = R"({"id": "counter", "name": "Counter", "components": [{"type": "RunningUnitsCounter"}]})";
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    objects += R"(, {"id": "unit)" + n + R"(", "name": "Unit )" + n + R"(", "components": [
      {"type": "LevelObject", "currentStateName": "Stand", "states": [{"name": "Stand"}, {"name": "Run"}]},
      {"type": "RunningUnit", "runningState": "Run"}]})";
  }
  return objects;
}

// Exactly three units running at once raise the achievement; a fourth joining does not raise it again.
TEST(RunningUnitsCounterTest, ThreeUnitsRunningAtOnceRaiseTheAchievement) {
  CreatureRun run(Runners(4));
  int raised = 0;
  // The handler is static and outlives this world, while the callback refers to the local variable
  // raised. The key is kept so that the callback can be removed before raised goes out of scope.
  const int key = Level::Creatures::RunningUnitsCounter::AchievementCompleteHandler.Add([&raised] { ++raised; });
  run.Steps(3);  // the units announce themselves 0.2 s after they start
  auto* counter = run.game.ComponentOn<Level::Creatures::RunningUnitsCounter>("Counter");
  run.Set("Unit 1", "Run");
  run.Set("Unit 2", "Run");
  EXPECT_EQ(raised, 0);
  run.Set("Unit 3", "Run");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(counter->RunningUnitsCount(), 3);
  run.Set("Unit 4", "Run");
  EXPECT_EQ(raised, 1);
  // A unit destroyed drops out of the count.
  run.game.world.Destroy(testsupport::FindAny(run.game.world, "Unit 4"));
  // After this step the count is 3 again, and Unit 1 stopping and starting takes it through 2 back
  // to 3, which raises a second time. With the destroyed unit still counted it would go 4, 3, 4,
  // and the start would not be the one that reaches three.
  run.Steps(1);
  run.Set("Unit 1", "Stand");
  run.Set("Unit 1", "Run");
  EXPECT_EQ(raised, 2);
  Level::Creatures::RunningUnitsCounter::AchievementCompleteHandler.Remove(key);
}

// Three units are present, enough for the achievement, but none of them is set running. The
// counter object itself must be gone after the first few steps.
TEST(RunningUnitsCounterTest, APlayerWhoHasTheAchievementNeedsNoCounter) {
  CreatureRun run(Runners(3), true);
  run.Steps(3);
  EXPECT_EQ(testsupport::FindAny(run.game.world, "Counter"), nullptr);
}

// The pad at x = 7 and the victim at x = -4 lie far apart, so the victim's final position shows
// whether it was really moved. The victim's state offers the same task that the helicopter names
// as its collectVictimTask.
const char* kHelicopter = R"({"id": "heli", "name": "Helicopter", "components": [
    {"type": "NavGraphAgent", "speed": 0},
    {"type": "LevelObject", "currentStateName": "Wait", "states": [{"name": "Wait"}]},
    {"type": "RunnerComponent", "speedParameters": [{"speed": 4}], "componentStates": [{"levelObjectStatesList": ["Wait"], "stateType": "Idle"}]},
    {"type": "HelicopterComponent", "collectVictimTask": "tasks/Rescue", "DesantPointTag": "Desant"}]},
  {"id": "pad", "name": "Pad", "tag": "Desant", "position": [7, 3]},
  {"id": "victim", "name": "Victim", "position": [-4, 0], "components": [
    {"type": "LevelObject", "currentStateName": "Waving", "states": [{"name": "Waving", "tasks": ["tasks/Rescue"]}, {"name": "RunToBase"}]}]})";

// The rescue's start takes the victim on board; the helicopter's arrival sets it down on the pad.
TEST(HelicopterTest, PicksTheVictimUpWhenTheRescueStartsAndSetsItDownOnArrival) {
  CreatureRun run(kHelicopter);
  auto* heli = run.game.ComponentOn<Level::Creatures::HelicopterComponent>("Helicopter");
  auto* runner = run.game.ComponentOn<Vantor::Game::LevelObject::Components::Runner::RunnerComponent>("Helicopter");
  // The test sends the runner and task events itself, so no flight takes place and only the
  // helicopter's reactions to them are checked.
  auto* bus = Vantor::Common::Events::EventManager::Instance();
  using Vantor::Game::LevelObject::Components::Runner::RunnerComponentEvent;
  using Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType;
  // Arriving with nobody on board does nothing.
  bus->DispatchEvent(RunnerComponentEvent(RunnerComponentEventType::CompleteRunning, runner));
  EXPECT_EQ(run.State("Victim"), "Waving");
  // The queued task lives on the stack and the event carries its address, so it has to stay alive
  // while the event is dispatched. It ties together the rescue task, the helicopter and the
  // victim.
  Vantor::Game::TaskManagement::TaskInQueue rescue(run.game.Asset<Vantor::Game::TaskManagement::Task>("tasks/Rescue"),
                                                   run.game.ComponentOn<LevelObject>("Helicopter"), run.game.ComponentOn<LevelObject>("Victim"));
  bus->DispatchEvent(Vantor::Game::TaskManagement::TaskInQueueEvent(Vantor::Game::TaskManagement::TaskManagerEventType::TaskStarted, &rescue));
  // The helicopter holds the victim's scene object and not its LevelObject, hence the comparison
  // of addresses through GetSceneObject.
  EXPECT_EQ(heli->Victim(), &run.game.ComponentOn<LevelObject>("Victim")->GetSceneObject());
  bus->DispatchEvent(RunnerComponentEvent(RunnerComponentEventType::CompleteRunning, runner));
  EXPECT_EQ(run.State("Victim"), "RunToBase");
  // The x coordinate went from the victim's own -4 to the pad's 7.
  EXPECT_FLOAT_EQ(testsupport::FindAny(run.game.world, "Victim")->GetTransform().Position().x, 7.0f);
  // With the victim let go, the helicopter is back to having nobody on board, as it was before the
  // rescue.
  EXPECT_EQ(heli->Victim(), nullptr);
}

}  // namespace
