// Portals, portal areas, bubble gum, nets with their spawner, marauder zones and debuffs, through
// the real behaviours on scenes built from small fixtures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Level/DruidEvent.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/Hazards/BubbleGum.h"
#include "Game/Level/Hazards/DebuffableComponent.h"
#include "Game/Level/Hazards/DebuffableProductionBuilding.h"
#include "Game/Level/Hazards/MarauderComponent.h"
#include "Game/Level/Hazards/Net.h"
#include "Game/Level/Hazards/Portal.h"
#include "Game/Level/Hazards/PortalFilled.h"
#include "Game/Level/Hazards/PortalableUnit.h"
#include "Game/Level/Hazards/SlowableUnit.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "support/SceneLookups.h"
#include "support/level/LevelTestWorld.h"
#include "support/tasks/TaskContent.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::Hazards::PortalableUnit;
using Level::Hazards::SlowableUnit;
using Vantor::Game::Bonuses::Bonus;
using Vantor::Game::LevelObject::LevelObject;
using Vantor::Game::NavGraph::NavGraphAgent;
using UnitState = PortalableUnit::UnitState;

// The bonuses are switched on and off by hand in the tests, so their durations matter only where
// frames are run in between, as with the 3 s curse. The animator has a state called "Slow" and a
// Bool parameter called "Slow": the gum test looks at the state, the debuff test at the parameter.
const char* kHazardAssets = R"([
  {"id": "levels/T", "type": "TestLevelConfig"},
  {"id": "bonuses/Haste", "type": "RunnerSpeedBonus", "duration": 5, "speedModifier": 1.5},
  {"id": "bonuses/Shield", "type": "LevelTimeSpeedBonus", "duration": 5, "speedModifier": 1},
  {"id": "bonuses/Curse", "type": "ResourceValueProducerSpeedBonus", "duration": 3, "speedModifier": 1},
  {"id": "bonuses/Limp", "type": "LevelTimeSpeedBonus", "duration": 3, "speedModifier": 1},
  {"id": "animators/Runner", "type": "AnimatorController", "parameters": [{"name": "Slow", "type": "Bool"}],
   "layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1}, {"name": "Run", "length": 1}, {"name": "Invisible", "length": 1}, {"name": "Slow", "length": 1}]}]}
])";

// The fish carries the tag "Smth", by which the net tests count it. The fruit serves twice, as the
// effect of the portal area and as the product of the tree; its LevelObject is what makes the
// effects countable.
const char* kHazardTemplates = R"([
  {"id": "test/Fish", "object": {"name": "Fish", "tag": "Smth", "components": [
    {"type": "BoxCollider2D", "size": [0.2, 0.2]}, {"type": "NavGraphAgent", "speed": 2}]}},
  {"id": "test/Fruit", "object": {"name": "Fruit", "components": [
    {"type": "LevelObject", "currentStateName": "Fallen", "states": [{"name": "Fallen"}]}]}}
])";

// A runner at x with speed 4, carried by portals and slowed by gum.
std::string Runner(float x, const std::string& more = "") {
  // The second argument is pasted in as the value of luckyChance, so it has to be a JSON number in
  // text form. "#cloud" points to the child with that id, which starts inactive.
  return R"({"id": "runner", "name": "Runner", "tag": "Hero", "position": [)" + std::to_string(x) + R"(, 0], "components": [
    {"type": "Animator", "controller": "animators/Runner"},
    {"type": "BoxCollider2D", "size": [0.3, 0.3]},
    {"type": "NavGraphAgent", "speed": 4},
    {"type": "LevelObject", "currentStateName": "Walk", "states": [{"name": "Walk"}, {"name": "Robbed"}, {"name": "Inside"}]},
    {"type": "PortalableUnit"},
    {"type": "SlowableUnit", "minSpeed": 0.5, "shieldBonus": "bonuses/Shield", "luckyChance": )" + more + R"(},
    {"type": "DebuffableComponent", "moveDebuff": "bonuses/Limp", "moveParticle": "#cloud",
     "restrictedStatesForParticles": ["Inside"]}], "children": [
    {"id": "cloud", "name": "Cloud", "active": false}]})";
}

// The zones are unit squares set well apart, and the runner starts at x = -20, outside them all,
// so each move touches one zone at most. The tests use (0, 20) as the empty place to leave to.
const char* kZones = R"(
  {"id": "portal1", "name": "Portal 1", "position": [-5, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}, {"type": "Portal"}]},
  {"id": "portal2", "name": "Portal 2", "position": [5, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}, {"type": "Portal"}]},
  {"id": "area", "name": "Portal area", "position": [0, 5], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
    {"type": "PortalFilled", "particle": "test/Fruit", "particlesOffset": [0, 1, 0]}]},
  {"id": "gum", "name": "Gum", "position": [0, -5], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}, {"type": "BubbleGum"}]},
  {"id": "camp", "name": "Marauders", "position": [9, 9], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
    {"type": "MarauderComponent", "nameTag": "Hero", "nameState": "Robbed"}]})";

// One run of the fixture scene: the level, the runner, the zones and whatever a test adds. The
// flags are stored as persistent resources with a count of 1. Frames last 0.1 s, the default of
// GameLevelWorld, and the waits counted in steps below rely on that.
struct HazardRun {
  explicit HazardRun(int luckyChance = 0, const std::vector<std::string>& flags = {}, const std::string& more = "")
      : game(Content(luckyChance, more), 1) {
    // Saved before the scene is built, so that the units find the flags when they start.
    for (const std::string& flag : flags) game.Player()->SavePersistentResourceCount(flag, 1.0f);
    EXPECT_TRUE(game.Build()) << game.database.Errors().Text();
    // This scene has a plain Level with no briefing to close, so play is opened by hand. The step
    // after it gives the components a first frame before a test touches them.
    Vantor::Game::Level::Level::ExistingInstance()->SetStarted(true);
    game.world.Step();
  }
  // Static because it runs in the constructor's initializer list, where game doesn't exist yet.
  static leveltest::LevelContent Content(int luckyChance, const std::string& more) {
    const std::string objects = R"([{"id": "level", "name": "Level", "components": [{"type": "Level", "levelConfig": "levels/T"}]}, )" +
                                Runner(-20, std::to_string(luckyChance)) + ", " + kZones + (more.empty() ? "" : ", " + more) + "]";
    leveltest::LevelContent content = taskstest::TaskContent(objects, kHazardAssets, kHazardTemplates);
    // "Smth" and "Hero" are the tags the fish and the runner carry; the content has to declare the
    // tags its objects use.
    content.tags = R"(["Main Base", "Camp", "Smth", "Hero"])";
    return content;
  }
  NavGraphAgent& Agent() const { return *game.ComponentOn<NavGraphAgent>("Runner"); }
  PortalableUnit& Portaled() const { return *game.ComponentOn<PortalableUnit>("Runner"); }
  SlowableUnit& Slowed() const { return *game.ComponentOn<SlowableUnit>("Runner"); }
  engine::Collider2D& RunnerCollider() const { return *game.ComponentOn<engine::Collider2D>("Runner"); }
  bool Playing(const char* state) const {
    return game.ComponentOn<engine::Animator>("Runner")->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // Puts the runner onto a zone's place and steps, so that the physics reports the touch.
  void MoveTo(float x, float y) {
    // The runner is put in place, not walked there, so nothing between the two places is touched.
    // A single step reports both the leaving of the old zone and the entering of the new one.
    game.ComponentOn<NavGraphAgent>("Runner")->GetSceneObject().GetTransform().SetPosition({x, y, 0});
    game.world.Step();
  }
  Bonus* BonusAsset(const std::string& id) const { return game.Asset<Bonus>(id); }

  GameLevelWorld game;
};

// The first portal a unit touches takes it in (invisible, speed 8); the next lets it out with its
// start speed. A boosted unit gets SpeedBonus × Speed inside, at most 8, and its own speed back.
TEST(PortalTest, TheFirstPortalTakesTheUnitInAndTheNextLetsItOut) {
  HazardRun run;
  run.MoveTo(-5, 0);
  EXPECT_EQ(run.Portaled().State(), UnitState::InPortal);
  EXPECT_FLOAT_EQ(run.Agent().Speed(), PortalableUnit::MAX_SPEED);
  EXPECT_TRUE(run.Playing("Invisible"));
  // Leaving the first portal's box doesn't let the unit out; it stays inside until it touches
  // another portal, here the one at x = 5.
  run.MoveTo(0, 20);
  run.MoveTo(5, 0);
  EXPECT_EQ(run.Portaled().State(), UnitState::Normal);
  EXPECT_FLOAT_EQ(run.Agent().Speed(), 4.0f);
  EXPECT_TRUE(run.Playing("Run"));
  // The list is shared by all units, so a unit left in it would still be there for later portals
  // and later tests.
  EXPECT_TRUE(PortalableUnit::UnitsInPortals().empty());
}

TEST(PortalTest, ABoostedUnitRunsAtItsBoostedSpeedInsideUpToEight) {
  struct Case {
    float speed;
    float inside;
  };
  // The bonus gives 6 × 1.5 = 9, which is cut to 8, and 4 × 1.5 = 6, which stays as it is.
  for (const Case& c : std::vector<Case>{{6.0f, 8.0f}, {4.0f, 6.0f}}) {
    HazardRun run;
    run.Agent().SetSpeed(c.speed);
    // Set before the bonus is activated and the portal entered, as the speed inside is worked out
    // from it.
    run.Agent().SpeedBonus = 1.5f;
    run.BonusAsset("bonuses/Haste")->Activate();
    EXPECT_EQ(run.Portaled().State(), UnitState::Boosted);
    run.Portaled().Enter();
    EXPECT_EQ(run.Portaled().State(), UnitState::BoostedInPortal);
    EXPECT_FLOAT_EQ(run.Agent().Speed(), c.inside) << c.speed;
    // The unit's own speed is kept aside on entering, since the agent's speed now holds the
    // boosted value.
    EXPECT_FLOAT_EQ(run.Portaled().boostedSpeed, c.speed);
    // The bonus ends inside: the unit comes out unboosted, with its start speed.
    run.BonusAsset("bonuses/Haste")->Deactivate();
    EXPECT_EQ(run.Portaled().State(), UnitState::InPortal);
    run.Portaled().Exit();
    EXPECT_EQ(run.Portaled().State(), UnitState::Normal);
  }
}

TEST(PortalTest, EnteringTwiceOrLeavingWithoutEnteringChangesNothing) {
  HazardRun run;
  run.Portaled().Exit();
  EXPECT_EQ(run.Portaled().State(), UnitState::Normal);
  EXPECT_FLOAT_EQ(run.Agent().Speed(), 4.0f);
  run.Portaled().Enter();
  // The 3 is a marker. Had the second Enter taken effect, the speed would be back at 8.
  run.Agent().SetSpeed(3.0f);
  run.Portaled().Enter();
  EXPECT_FLOAT_EQ(run.Agent().Speed(), 3.0f);
}

// A unit destroyed inside a portal leaves the shared list; the next portal never calls into it.
TEST(PortalTest, AUnitDestroyedInsideDropsOutOfThePortalsList) {
  HazardRun run;
  run.MoveTo(-5, 0);
  ASSERT_EQ(PortalableUnit::UnitsInPortals().size(), 1u);
  run.game.world.Destroy(&run.Portaled().GetSceneObject());
  // The destruction is carried out by the step, so the list is checked only after it.
  run.game.world.Step();
  EXPECT_TRUE(PortalableUnit::UnitsInPortals().empty());
}

// A portal area takes the unit in on entering and lets it out on leaving, with an effect each time.
TEST(PortalTest, APortalAreaCarriesTheUnitWhileItIsInside) {
  HazardRun run;
  run.MoveTo(0, 5);
  EXPECT_EQ(run.Portaled().State(), UnitState::InPortal);
  run.MoveTo(0, 20);
  EXPECT_EQ(run.Portaled().State(), UnitState::Normal);
  run.game.world.Step();
  // The level and the zones have no LevelObject, so the count is the runner plus one fruit for
  // entering and one for leaving. The extra step above lets the second fruit appear.
  EXPECT_EQ(run.game.world.FindObjectsOfType<LevelObject>().size(), 3u) << "the runner and two effects";
}

// Gum slows to minSpeed and gives the speed back on leaving; it tells the druid's listeners.
TEST(BubbleGumTest, SlowsToMinSpeedWhileInsideAndTellsEachEntry) {
  HazardRun run;
  // The log has to listen before the runner reaches the gum, or the entry would be missed.
  leveltest::EventLog<Level::DruidEvent> druid;
  run.MoveTo(0, -5);
  // SlowableUnit shares the state names of PortalableUnit, so InPortal here means that the unit is
  // in the gum. The 0.5 is the minSpeed given in the runner's JSON.
  EXPECT_EQ(run.Slowed().State(), UnitState::InPortal);
  EXPECT_FLOAT_EQ(run.Agent().Speed(), 0.5f);
  EXPECT_TRUE(run.Playing("Slow"));
  run.MoveTo(0, 20);
  EXPECT_EQ(run.Slowed().State(), UnitState::Normal);
  EXPECT_FLOAT_EQ(run.Agent().Speed(), 4.0f);
  EXPECT_TRUE(run.Playing("Run"));
  // A single event for the whole visit: entering is told, leaving is not.
  ASSERT_EQ(druid.subtypes.size(), 1u);
  EXPECT_EQ(druid.subtypes[0], Level::DruidEventType::Fire);
}

TEST(BubbleGumTest, AGuardedPlayerKeepsItsSpeedAndAShieldStopsTheGum) {
  {
    // This run has its own block, so that its world is gone before the second is built; the level
    // is reached through a single shared instance.
    HazardRun run(0, {SlowableUnit::BUBBLE_GUM});
    EXPECT_TRUE(run.Slowed().Immune());
    leveltest::EventLog<Level::DruidEvent> druid;
    run.MoveTo(0, -5);
    EXPECT_FLOAT_EQ(run.Agent().Speed(), 4.0f);
    EXPECT_EQ(druid.subtypes.size(), 1u) << "the entry is still told";
    run.MoveTo(0, 20);
    EXPECT_FLOAT_EQ(run.Agent().Speed(), 4.0f);
  }
  HazardRun run;
  run.BonusAsset("bonuses/Shield")->Activate();
  run.MoveTo(0, -5);
  EXPECT_FLOAT_EQ(run.Agent().Speed(), 4.0f);
  run.BonusAsset("bonuses/Shield")->Deactivate();
  // The runner still stands in the gum, so the entry is repeated by hand. With the shield off it
  // now slows to 0.5, which shows that the bonus held the gum back earlier.
  run.Slowed().Enter();
  EXPECT_FLOAT_EQ(run.Agent().Speed(), 0.5f);
}

// With the lucky gum each entry escapes by the seeded roll: never at 0, always at 100, about three
// in ten at 30, and the same seed gives the same entries.
TEST(BubbleGumTest, TheLuckyGumEscapesByTheSeededChance) {
  // Enters and leaves the gum 100 times and writes 'e' for an escape and 's' for a slowing. A unit
  // that is still Normal after Enter has escaped. Exit puts a slowed one back to Normal, so that
  // each entry starts alike.
  const auto escapes = [](int chance, std::uint32_t seed) {
    HazardRun run(chance, {SlowableUnit::LUCKY_BUBBLE_GUM});
    // Seeded after the run is built, so that numbers drawn while the scene loads can't shift the
    // rolls.
    engine::Random::SetSeed(seed);
    std::string pattern;
    for (int i = 0; i < 100; ++i) {
      run.Slowed().Enter();
      pattern += run.Slowed().State() == UnitState::Normal ? 'e' : 's';
      run.Slowed().Exit();
    }
    return pattern;
  };
  EXPECT_EQ(escapes(0, 3), std::string(100, 's'));
  EXPECT_EQ(escapes(100, 3), std::string(100, 'e'));
  const std::string thirty = escapes(30, 11);
  const auto escaped = std::count(thirty.begin(), thirty.end(), 'e');
  // At 30 in 100 about 30 escapes are expected, with a standard deviation near 4.6. The bounds of
  // 18 and 42 leave 12 on each side, and the fixed seed keeps the result the same from run to run.
  EXPECT_GE(escaped, 18);
  EXPECT_LE(escaped, 42);
  EXPECT_EQ(escapes(30, 11), thirty);
  // Without the flag the chance is never rolled.
  HazardRun plain(100);
  plain.Slowed().Enter();
  EXPECT_EQ(plain.Slowed().State(), UnitState::InPortal);
}

TEST(BubbleGumTest, ABoostedUnitIsSlowedToTheSmallerOfMinSpeedAndItsBoostedSpeed) {
  HazardRun run;
  // The boosted speed is 4 × 0.1 = 0.4, less than the minSpeed of 0.5, so 0.4 is taken. A factor
  // this small is what makes the boosted side the smaller one.
  run.Agent().SpeedBonus = 0.1f;
  run.BonusAsset("bonuses/Haste")->Activate();
  run.Slowed().Enter();
  EXPECT_EQ(run.Slowed().State(), UnitState::BoostedInPortal);
  EXPECT_FLOAT_EQ(run.Agent().Speed(), 0.4f);
  run.Slowed().Exit();
  // The bonus is still active on leaving, so the unit goes back to Boosted and not to Normal, with
  // its own speed of 4.
  EXPECT_EQ(run.Slowed().State(), UnitState::Boosted);
  EXPECT_FLOAT_EQ(run.Agent().Speed(), 4.0f);
}

// The net starts "Open". "On" is the state in which it catches and "Final" the one it ends in
// after a catch, so all three have to be listed here.
const char* kNet = R"(
  {"id": "net", "name": "Net", "position": [0, 10], "components": [
    {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
    {"type": "LevelObject", "currentStateName": "Open", "states": [{"name": "Open"}, {"name": "On"}, {"name": "Final"}]},
    {"type": "Net", "speed": 0.7}]})";
const char* kSpawner = R"({"id": "spawner", "name": "Spawner", "position": [3, 12], "components": [{"type": "Spawner", "prefab": "test/Fish"}]})";

// Leaves out objects already marked for destruction, since the tag search can still return them
// before they are removed.
int Fish(const engine::World& world) {
  int count = 0;
  for (engine::SceneObject* object : world.FindObjectsWithTag("Smth")) count += object->DestroyRequested() ? 0 : 1;
  return count;
}

// An open net lets the drifting thing cross at its speed, removes it as it leaves and has the
// spawner send a new one half a second later; a net set "On" catches it and is done.
TEST(NetTest, AnOpenNetSlowsWhatCrossesRemovesItAndTheSpawnerSendsANewOne) {
  HazardRun run(0, {}, std::string(kNet) + ", " + kSpawner + R"(, {"id": "fish", "name": "Fish", "template": "test/Fish", "position": [0, 14]})");
  auto* fish = run.game.ComponentOn<NavGraphAgent>("Fish");
  // The fish starts at y = 14, outside the net, and is put in and taken out by position. Its own
  // speed is 2, so the 0.7 read next can only come from the net.
  fish->GetSceneObject().GetTransform().SetPosition({0, 10, 0});
  run.game.world.Step();
  EXPECT_FLOAT_EQ(fish->Speed(), 0.7f);
  fish->GetSceneObject().GetTransform().SetPosition({0, 14, 0});
  run.game.world.Step();
  EXPECT_EQ(Fish(run.game.world), 0);
  // Four steps make 0.4 s, just short of the delay of half a second; the three after the check
  // bring it to 0.7 s, so the new fish must be there.
  for (int i = 0; i < 4; ++i) run.game.world.Step();
  EXPECT_EQ(Fish(run.game.world), 0) << "not before half a second";
  for (int i = 0; i < 3; ++i) run.game.world.Step();
  ASSERT_EQ(Fish(run.game.world), 1);
  // The first fish is gone, so the tag search can only find the new one. Its place is the
  // spawner's (3, 12), not the net's.
  const engine::Vector3 at = run.game.world.FindWithTag("Smth")->GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, 3.0f);
  EXPECT_FLOAT_EQ(at.y, 12.0f);
}

TEST(NetTest, ASetNetCatchesTheFirstOneAndNoNewOneComes) {
  HazardRun run(0, {}, std::string(kNet) + ", " + kSpawner + R"(, {"id": "fish", "name": "Fish", "template": "test/Fish", "position": [0, 14]})");
  // Set before the fish arrives, because the net's state at the moment of entry decides between
  // slowing and catching.
  run.game.ComponentOn<LevelObject>("Net")->SetCurrentStateName("On");
  run.game.ComponentOn<NavGraphAgent>("Fish")->GetSceneObject().GetTransform().SetPosition({0, 10, 0});
  run.game.world.Step();
  EXPECT_EQ(run.game.ComponentOn<LevelObject>("Net")->CurrentStateName(), "Final");
  // Ten steps are a full second, twice the spawner's delay, so a replacement would have shown up
  // by then.
  for (int i = 0; i < 10; ++i) run.game.world.Step();
  EXPECT_EQ(Fish(run.game.world), 0);
}

TEST(NetTest, WithoutASpawnerTheNetSpawnsNothing) {
  // This fish starts inside the net, so its entry needs no move. The count of 0 at the end means
  // both that it was removed on leaving and that none replaced it.
  HazardRun run(0, {}, std::string(kNet) + R"(, {"id": "fish", "name": "Fish", "template": "test/Fish", "position": [0, 10]})");
  run.game.world.Step();
  run.game.ComponentOn<NavGraphAgent>("Fish")->GetSceneObject().GetTransform().SetPosition({0, 14, 0});
  for (int i = 0; i < 10; ++i) run.game.world.Step();
  EXPECT_EQ(Fish(run.game.world), 0);
}

// The marauders put an entering hero into their state and give the old one back when it leaves.
TEST(MarauderTest, AnEnteringObjectTakesTheZonesStateUntilItLeaves) {
  HazardRun run;
  // The zone acts on the tag "Hero" and gives the state "Robbed", both set in its JSON. The old
  // state, "Walk", has to be remembered for the way out.
  run.MoveTo(9, 9);
  EXPECT_EQ(run.game.ComponentOn<LevelObject>("Runner")->CurrentStateName(), "Robbed");
  run.MoveTo(0, 20);
  EXPECT_EQ(run.game.ComponentOn<LevelObject>("Runner")->CurrentStateName(), "Walk");
}

// A move debuff sets the animator's "Slow" and shows the cloud, except in the restricted states.
TEST(DebuffTest, AMoveDebuffShowsTheCloudOutsideTheRestrictedStates) {
  HazardRun run;
  // The cloud starts inactive, so it is looked up with FindAny. The pointer stays good throughout,
  // as the cloud is only switched on and off.
  auto* cloud = testsupport::FindAny(run.game.world, "Cloud");
  auto* debuffed = run.game.ComponentOn<Level::Hazards::DebuffableComponent>("Runner");
  run.BonusAsset("bonuses/Limp")->Activate();
  EXPECT_EQ(debuffed->moveSpeed, Level::Hazards::DebuffableComponent::SpeedMode::Slow);
  EXPECT_TRUE(cloud->ActiveSelf());
  EXPECT_TRUE(run.game.ComponentOn<engine::Animator>("Runner")->GetBool("Slow"));
  // The debuff is still active here: the restricted state only hides the cloud, and going back to
  // "Walk" shows it again without a new activation.
  run.game.ComponentOn<LevelObject>("Runner")->SetCurrentStateName("Inside");
  EXPECT_FALSE(cloud->ActiveSelf());
  run.game.ComponentOn<LevelObject>("Runner")->SetCurrentStateName("Walk");
  EXPECT_TRUE(cloud->ActiveSelf());
  run.BonusAsset("bonuses/Limp")->Deactivate();
  EXPECT_FALSE(cloud->ActiveSelf());
  EXPECT_FALSE(run.game.ComponentOn<engine::Animator>("Runner")->GetBool("Slow"));
}

// Growth takes 10 s, so a frame of 0.1 s adds 0.01 to the progress. The debuff names the curse
// bonus, and its cloud is a child that starts inactive.
const char* kTree = R"(
  {"id": "tree", "name": "Tree", "position": [5, 20], "components": [
    {"type": "LevelObject", "currentStateName": "Grow", "states": [{"name": "Grow"}]},
    {"type": "ObjectProducerComponent", "componentStates": [{"levelObjectStatesList": ["Grow"],
      "stateType": "ContinuousProducingWithoutWaitGathering", "time": 10,
      "objects": [{"producedObject": "test/Fruit", "levelObjectStateName": "Fallen"}]}]},
    {"type": "DebuffableProductionBuilding", "debuff": "bonuses/Curse", "particles": "#curse"}], "children": [
    {"id": "curse", "name": "Curse cloud", "active": false}]})";

// A curse cast while the tree grows holds its progress until the curse ends.
TEST(DebuffTest, ACursedBuildingKeepsItsProgressFrozenUntilTheCurseEnds) {
  HazardRun run(0, {}, kTree);
  auto* producer = run.game.ComponentOn<Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent>("Tree");
  // Two seconds of ten bring the progress to about 0.2, clear of the 0.1 asked for, so the curse
  // falls in the middle of growing.
  for (int i = 0; i < 20; ++i) run.game.world.Step();
  const float before = producer->Progress();
  ASSERT_GT(before, 0.1f);
  run.BonusAsset("bonuses/Curse")->Activate();
  EXPECT_TRUE(testsupport::FindAny(run.game.world, "Curse cloud")->ActiveSelf());
  // 25 steps are 2.5 s, within the curse's 3 s. The tolerance of 0.011 lets through the 0.01 of
  // one frame, but not two.
  for (int i = 0; i < 25; ++i) run.game.world.Step();
  EXPECT_NEAR(producer->Progress(), before, 0.011f) << "frozen while the curse lasts";
  // These steps bring the time since the cast to 4 s, so the tree has had about one second to grow
  // again. That is worth roughly 0.1, twice the increase asked for.
  for (int i = 0; i < 15; ++i) run.game.world.Step();
  EXPECT_GT(producer->Progress(), before + 0.05f) << "growing again after it";
}

}  // namespace
