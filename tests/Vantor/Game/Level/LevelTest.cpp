/*
 * Exercises the level itself: its resource stock with limits and freezes, its clock, its run
 * report, the mouse events it sends to objects under the pointer, the lookup of level objects by
 * tags, and the placement of the camera. Each part builds a small world from JSON text, acts on
 * the level or the input, advances whole frames and compares the result with the level's figures
 * or a log of its events. The logs are created after the world, so they begin with what the test
 * causes. Static state such as the time scale and the platform hooks connects the level with the
 * surroundings.
 */
#include "Vantor/Game/Level/Level.h"

#include <gtest/gtest.h>

#include <limits>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/LevelResourceFreezeBonus.h"
#include "Vantor/Game/Bonuses/LevelTimeBonus.h"
#include "Vantor/Game/Bonuses/LevelTimeSpeedBonus.h"
#include "Vantor/Game/Level/Background.h"
#include "Vantor/Game/Level/ILevelCamera.h"
#include "Vantor/Game/Level/LevelCameraCenter.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/Level/LevelPlatform.h"
#include "Vantor/Game/Level/LevelReport.h"
#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "Vantor/Game/Resources/WorkerResource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/RunReport.h"
#include "engine/Time.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Vantor::Game::Bonuses::Bonus;
using Vantor::Game::Level::Level;
using Vantor::Game::Level::LevelEvent;
using Vantor::Game::Level::LevelEventType;
using Vantor::Game::Level::LevelMouseEvent;
using Vantor::Game::Level::LevelMouseEventType;
using Vantor::Game::Level::LevelPlatform;
using Vantor::Game::LevelObject::LevelObject;
using Vantor::Game::Resources::Resource;
using Vantor::Game::Resources::ResourceValueEvent;
using Vantor::Game::Resources::ResourceValueEventType;

// The value the level gives as the limit of a resource that has none.
constexpr int kUnlimited = std::numeric_limits<int>::max();

// Porter can act as helper but not the other way round, which the worker test relies on. The
// limited configuration leaves stone out on purpose, and both configurations start gold at 3 with
// a limit of 5.
const char* kLevelAssets = R"([
  {"id": "gold", "type": "Resource"},
  {"id": "wood", "type": "Resource"},
  {"id": "stone", "type": "Resource"},
  {"id": "porter", "type": "WorkerResource", "alsoCanActAs": ["helper"]},
  {"id": "helper", "type": "WorkerResource"},
  {"id": "build", "type": "Task"},
  {"id": "burn", "type": "Task"},
  {"id": "freezeIncrease", "type": "LevelResourceFreezeBonus", "freezeBonusType": "FreezeIncrease", "affectedResources": ["gold"]},
  {"id": "freezeDecrease", "type": "LevelResourceFreezeBonus", "freezeBonusType": "FreezeDecrease", "affectedResources": ["gold"]},
  {"id": "freezeAll", "type": "LevelResourceFreezeBonus", "freezeBonusType": "FreezeAll", "affectedResources": ["gold"]},
  {"id": "rewind", "type": "LevelTimeBonus", "bonusTime": 30},
  {"id": "slow", "type": "LevelTimeSpeedBonus", "speedModifier": 0.5},
  {"id": "fast", "type": "LevelTimeSpeedBonus", "speedModifier": 2},
  {"id": "limited", "type": "TestLevelConfig", "restrictedTasks": ["burn"],
   "onLevelResources": [{"resource": "gold", "count": 3, "resourceLimit": 5}, {"resource": "wood", "count": 4, "resourceLimit": 5}]},
  {"id": "unlimited", "type": "TestLevelConfig", "resourcesAreLimited": false,
   "onLevelResources": [{"resource": "gold", "count": 3, "resourceLimit": 5}]}
])";

// Further objects are pasted behind the Level object, so the text has to begin with a comma when
// it is not empty.
std::string LevelScene(const std::string& config, const std::string& more = "") {
  return R"([{"name": "Level", "components": [{"type": "Level", "levelConfig": ")" + config + R"("}]})" + more + "]";
}

leveltest::LevelContent LevelTestContent(const std::string& config, const std::string& more = "") {
  leveltest::LevelContent content;
  content.assets = kLevelAssets;
  content.objects = LevelScene(config, more);
  return content;
}

// Prints the amount for both kinds of event, so a "limit" line shows the stock at that moment and
// not the new limit. The cast drops fractions.
std::string DescribeResourceEvent(const ResourceValueEvent& event) {
  return std::string(event.EventSubtype() == ResourceValueEventType::ResourceValueChanged ? "value " : "limit ") +
         event.Target()->Resource()->Name() + " " + std::to_string(static_cast<int>(event.Target()->Count()));
}

// The members depend on their order: level and gold are fetched from the world, which therefore
// has to be declared first.
class LevelResourcesTest : public ::testing::Test {
 protected:
  leveltest::LevelTestWorld world{LevelTestContent("limited")};
  Level* level = world.Level();
  const Resource* gold = world.Asset<Resource>("gold");
  leveltest::EventLog<ResourceValueEvent> events{DescribeResourceEvent};
};

TEST_F(LevelResourcesTest, StockIsCopiedFromTheConfigurationAndAmountsClampToZeroAndTheLimit) {
  ASSERT_NE(level, nullptr);
  EXPECT_FLOAT_EQ(level->GetResourceCount(gold), 3);
  EXPECT_EQ(level->GetResourceLimit(gold), 5);
  // 3 - 5 would be -2 and is held at 0; adding 9 is then cut to the limit of 5.
  level->ModifyResourceCount(gold, -5);
  EXPECT_FLOAT_EQ(level->GetResourceCount(gold), 0);
  level->ModifyResourceCount(gold, 9);
  EXPECT_FLOAT_EQ(level->GetResourceCount(gold), 5);
  level->ModifyResourceCount(gold, 1);  // clamped: no change, the event is raised anyway
  EXPECT_EQ(events.lines, (std::vector<std::string>{"value gold 0", "value gold 5", "value gold 5"}));
  // The configuration's own records never change.
  auto* config = world.Asset<Vantor::Game::Level::LevelConfig>("limited");
  // The level works on its own copy, so a play cannot change the starting amounts of the next one.
  EXPECT_FLOAT_EQ(config->OnLevelResources()[0].Count(), 3);
}

TEST_F(LevelResourcesTest, AnUnconfiguredResourceStartsAtZeroWithoutLimit) {
  // The configuration does not mention stone, yet it can be read and changed like the others.
  const Resource* stone = world.Asset<Resource>("stone");
  EXPECT_FLOAT_EQ(level->GetResourceCount(stone), 0);
  EXPECT_EQ(level->GetResourceLimit(stone), kUnlimited);
  level->ModifyResourceCount(stone, 1e6f);
  EXPECT_FLOAT_EQ(level->GetResourceCount(stone), 1e6f);
}

TEST_F(LevelResourcesTest, LoweringALimitBelowTheAmountCutsTheAmount) {
  const Resource* wood = world.Asset<Resource>("wood");
  level->ModifyResourceLimit(wood, -3);
  EXPECT_EQ(level->GetResourceLimit(wood), 2);
  // The limit falls from 5 to 2 and is announced while the stock is still 4; the cut to 2 follows
  // as a separate event.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"limit wood 4", "value wood 2"}));
  // 2 - 10 would be negative, so the limit stops at 0.
  level->ModifyResourceLimit(wood, -10);
  EXPECT_EQ(level->GetResourceLimit(wood), 0);
}

TEST_F(LevelResourcesTest, AWorkerKindChangesTheKindsItStandsInForWithTheSameAmount) {
  level->ModifyResourceCount(world.Asset<Resource>("porter"), 1);
  // One more porter is also one more helper, because a porter can do that work; the kind that was
  // changed is announced first.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"value porter 1", "value helper 1"}));
  level->ModifyResourceCount(world.Asset<Resource>("helper"), 1);
  // Adding a helper works in one direction only: porter stays at 1 while helper goes from 1 to 2.
  EXPECT_FLOAT_EQ(level->GetResourceCount(world.Asset<Resource>("porter")), 1);
  EXPECT_FLOAT_EQ(level->GetResourceCount(world.Asset<Resource>("helper")), 2);
}

TEST_F(LevelResourcesTest, RestrictedTasksAreNotAllowed) {
  // Burn is listed in restrictedTasks of the configuration; a task that is not listed is allowed.
  EXPECT_FALSE(level->IsTaskAllowed(world.Asset<Vantor::Game::TaskManagement::Task>("burn")));
  EXPECT_TRUE(level->IsTaskAllowed(world.Asset<Vantor::Game::TaskManagement::Task>("build")));
}

// One freeze bonus, one attempted change and what should come of it.
struct FreezeCase {
  const char* bonus;
  float change;
  float expected;  // gold afterwards, from 3
  // Number of resource events; 0 means the change was dropped before anything was announced.
  size_t events;
};

class LevelFreezeTest : public LevelResourcesTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(LevelFreezeTest, AFreezeDropsTheChangesItForbids) {
  const FreezeCase& c = GetParam();
  // Added to the level directly, which leaves out the costs and the timer that activating would
  // bring in.
  level->AddBonus(world.Asset<Bonus>(c.bonus));
  level->ModifyResourceCount(gold, c.change);
  EXPECT_FLOAT_EQ(level->GetResourceCount(gold), c.expected);
  // Checked before wood is touched, since that change raises an event of its own.
  EXPECT_EQ(events.lines.size(), c.events);
  // Other resources are not frozen.
  level->ModifyResourceCount(world.Asset<Resource>("wood"), -1);
  EXPECT_FLOAT_EQ(level->GetResourceCount(world.Asset<Resource>("wood")), 3);
}

// A change of 0 shows the difference between the kinds: the one-sided freezes let it through, with
// an event and the amount still 3, while FreezeAll drops it without one. The one-sided freezes
// also let the opposite direction pass, as in 3 + 1 = 4 and 3 - 1 = 2.
INSTANTIATE_TEST_SUITE_P(Cases, LevelFreezeTest,
                         ::testing::Values(FreezeCase{"freezeDecrease", -2, 3, 0}, FreezeCase{"freezeDecrease", 1, 4, 1},
                                           FreezeCase{"freezeDecrease", 0, 3, 1}, FreezeCase{"freezeIncrease", 1, 3, 0},
                                           FreezeCase{"freezeIncrease", -1, 2, 1}, FreezeCase{"freezeIncrease", 0, 3, 1},
                                           FreezeCase{"freezeAll", 0, 3, 0}, FreezeCase{"freezeAll", -1, 3, 0}));

TEST(LevelUnlimitedTest, AnUnlimitedLevelLiftsEveryConfiguredLimit) {
  leveltest::LevelTestWorld world{LevelTestContent("unlimited")};
  const Resource* gold = world.Asset<Resource>("gold");
  EXPECT_EQ(world.Level()->GetResourceLimit(gold), kUnlimited);
  // Adding to the largest int must not overflow; the limit stays where it is.
  world.Level()->ModifyResourceLimit(gold, 10);
  EXPECT_EQ(world.Level()->GetResourceLimit(gold), kUnlimited);
  // 3 + 100 = 103 goes far beyond the configured limit of 5, which no longer applies.
  world.Level()->ModifyResourceCount(gold, 100);
  EXPECT_FLOAT_EQ(world.Level()->GetResourceCount(gold), 103);
}

class LevelClockTest : public LevelResourcesTest {};

TEST_F(LevelClockTest, TheClockRunsOnlyWhileStartedAndNeitherPausedNorComplete) {
  // The level has not been started, so these frames leave the clock at 0.
  world.Frames(6);
  EXPECT_FLOAT_EQ(level->CurrentLevelTime(), 0);
  leveltest::EventLog<LevelEvent> levelEvents;
  level->SetStarted(true);
  // A frame is a sixtieth of a second here, so 60 frames make one second.
  world.Frames(60);
  EXPECT_NEAR(level->CurrentLevelTime(), 1.0f, 1e-3);
  level->SetPaused(true);
  // The second pause is announced again, but pauses do not add up: a single SetPaused(false)
  // resumes the level.
  level->SetPaused(true);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
  world.Frames(30);
  EXPECT_NEAR(level->CurrentLevelTime(), 1.0f, 1e-3);
  level->SetPaused(false);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(levelEvents.subtypes, (std::vector<LevelEventType>{LevelEventType::LevelStarted, LevelEventType::LevelPaused,
                                                                LevelEventType::LevelPaused, LevelEventType::LevelUnpaused}));
}

TEST_F(LevelClockTest, SpeedBonusesMultiplyAndATimeBonusRewindsWithoutBeingKept) {
  level->SetStarted(true);
  level->AddBonus(world.Asset<Bonus>("slow"));
  level->AddBonus(world.Asset<Bonus>("fast"));
  level->AddBonus(world.Asset<Bonus>("fast"));  // already there: once
  // Three calls, two bonuses: adding one that is already there has no effect. A second fast would
  // double the clock's speed.
  EXPECT_EQ(level->GetBonuses<Vantor::Game::Bonuses::LevelTimeSpeedBonus>().size(), 2u);
  world.Frames(60);
  // 0.5 x 2 = 1, so with both bonuses the clock runs at normal speed.
  EXPECT_NEAR(level->CurrentLevelTime(), 1.0f, 1e-3);
  level->AddBonus(world.Asset<Bonus>("rewind"));
  // 1 - 30 would be negative, so the clock stops at 0.
  EXPECT_FLOAT_EQ(level->CurrentLevelTime(), 0);
  EXPECT_TRUE(level->GetBonuses<Vantor::Game::Bonuses::LevelTimeBonus>().empty());
  level->RemoveBonus(world.Asset<Bonus>("fast"));
  world.Frames(60);
  // With fast gone only the factor 0.5 is left, giving half a second for 60 frames from 0.
  EXPECT_NEAR(level->CurrentLevelTime(), 0.5f, 1e-3);
}

TEST_F(LevelClockTest, DestroyingTheLevelPutsTheTimeScaleBack) {
  // Pausing sets the static time scale to 0. If the level went without restoring it, whatever runs
  // next would stand still.
  level->SetPaused(true);
  world.world.Destroy(&level->GetSceneObject());
  // The level goes with the frame, and that has to work even though the time scale is 0.
  world.Frames(1);
  EXPECT_EQ(Level::ExistingInstance(), nullptr);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(LevelClockTest, TheReportCarriesTheLevelsFigures) {
  level->SetStarted(true);
  world.Frames(30);
  nlohmann::json report = engine::RunReport::Build(world.world);
  EXPECT_EQ(report["started"], true);
  EXPECT_EQ(report["paused"], false);
  EXPECT_EQ(report["complete"], false);
  EXPECT_NEAR(report["levelTime"].get<double>(), 0.5, 1e-3);
  // Gold and wood are the two configured resources. The assertion also keeps the index below from
  // reading past the array.
  ASSERT_EQ(report["resources"].size(), 2u);
  EXPECT_EQ(report["resources"][0], (nlohmann::json{{"name", "gold"}, {"count", 3.0}, {"limit", 5}}));
  // The scene has only the Level, so there are no level objects to report.
  EXPECT_TRUE(report["objects"].empty());
}

// ---- the pointer pass

// Screen pixels of a world point in the default view.
engine::Vector2 Screen(float x, float y) {
  // World (0, 0) falls on pixel (960, 540), the middle of a 1920x1080 screen.
  return {x * LevelPlatform::DefaultPixelsPerUnit + 960.0f, y * LevelPlatform::DefaultPixelsPerUnit + 540.0f};
}

// Hut and Shed have the same place and size, so the choice between them depends on their order
// alone. The Background is left to catch the pointer elsewhere.
const char* kPointerObjects = R"(,
  {"name": "Background", "components": [{"type": "Background"}]},
  {"name": "Hut", "position": [2, 0], "components": [
    {"type": "BoxCollider2D", "size": [1, 1]},
    {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle"}]}]},
  {"name": "Shed", "position": [2, 0], "components": [
    {"type": "BoxCollider2D", "size": [1, 1]},
    {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle"}]}]}
)";

class LevelPointerTest : public ::testing::Test {
 protected:
  // Only sets the position; the level notices it when the next frame runs.
  void MoveTo(float x, float y) { world.world.GetInput().mousePosition = Screen(x, y); }
  // Gives lines such as "over Hut". The words follow the order of the event enum, and a target
  // that is not a component is shown as "?".
  std::string Name(const LevelMouseEvent& event) const {
    const char* kinds[] = {"over ", "out ", "down ", "up "};
    auto* component = dynamic_cast<engine::Component*>(event.Target());
    return kinds[static_cast<int>(event.EventSubtype())] + (component ? component->GetSceneObject().Name() : "?");
  }

  leveltest::LevelTestWorld world{LevelTestContent("limited", kPointerObjects)};
  leveltest::EventLog<LevelMouseEvent> mouse{[this](const LevelMouseEvent& e) { return Name(e); }};
};

TEST_F(LevelPointerTest, ALevelObjectOutranksTheBackgroundAndTheEarliestOfEqualsWins) {
  MoveTo(2, 0);
  world.Frames(1);
  // Hut covers x from 1.5 to 2.5, so -3 is well outside and only the Background is there.
  MoveTo(-3, 0);
  world.Frames(1);
  // Hut wins over Shed because it comes earlier in the scene. When the pointer moves on, the old
  // target gets its "out" before the new one gets its "over".
  EXPECT_EQ(mouse.lines, (std::vector<std::string>{"over Hut", "out Hut", "over Background"}));
}

TEST_F(LevelPointerTest, PressAndReleaseGoToTheHandlerUnderThePointerDownFirst) {
  MoveTo(2, 0);
  world.Frames(1);
  world.NextFrameInput("press");
  // Press and release fall into the same frame, and the handler still has to get "down" before
  // "up".
  world.NextFrameInput("release");
  world.Frames(1);
  EXPECT_EQ(mouse.lines, (std::vector<std::string>{"over Hut", "down Hut", "up Hut"}));
}

TEST_F(LevelPointerTest, IgnoringTheMouseRaisesNothingAndResumesWhereItLeft) {
  MoveTo(2, 0);
  world.Frames(1);
  world.Level()->SetIgnoreMouse(true);
  // The pointer leaves Hut and returns while the mouse is ignored. The level keeps Hut as its last
  // target, so nothing is raised then or on resuming.
  MoveTo(-3, 0);
  world.Frames(1);
  MoveTo(2, 0);
  world.Frames(1);
  world.Level()->SetIgnoreMouse(false);
  world.Frames(1);
  EXPECT_EQ(mouse.lines, (std::vector<std::string>{"over Hut"}));
}

TEST_F(LevelPointerTest, WhatTheUiTookTheLevelDoesNotSee) {
  bool uiTakes = false;
  // The hook reads the variable on each call, so changing it later in the test switches the
  // answer.
  LevelPlatform::SetPointerTakenByUi([&uiTakes] { return uiTakes; });
  MoveTo(2, 0);
  world.Frames(1);
  uiTakes = true;
  world.NextFrameInput("press");
  world.Frames(1);
  // To the level the pointer has left: Hut gets its "out", and the press does not reach it as a
  // "down".
  EXPECT_EQ(mouse.lines, (std::vector<std::string>{"over Hut", "out Hut"}));
}

TEST_F(LevelPointerTest, ADestroyedHandlerIsForgottenWithItsCollider) {
  MoveTo(2, 0);
  world.Frames(1);
  world.world.Destroy(world.Object("Hut"));
  // The first frame still has the Hut in place until its end; the second finds the Shed, which it
  // had been covering.
  world.Frames(2);
  // While it waits for the end of the frame the Hut still takes its MouseOut.
  EXPECT_EQ(mouse.lines, (std::vector<std::string>{"over Hut", "out Hut", "over Shed"}));
  world.world.Destroy(world.Object("Shed"));
  world.Frames(2);
  // With both boxes gone the Background is what remains at that point.
  EXPECT_EQ(mouse.lines.back(), "over Background");
}

TEST_F(LevelPointerTest, TheBackgroundCatchesThePointerWithATriggerCollider) {
  // The scene text gives the object no collider, so this one was added by the Background component
  // itself.
  auto* collider = world.Object("Background")->GetComponent<engine::PolygonCollider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->IsTrigger());
  // A point far off the screen, to show that the area reaches well beyond the visible picture.
  EXPECT_TRUE(collider->OverlapPoint({500, -700}));
}

TEST_F(LevelPointerTest, APointerInTheBarsBesideABoxedPictureReachesNothing) {
  // A main camera boxed to the middle 80% of a 1920x1080 screen: bars of 192 pixels left and right.
  engine::Screen::ReportSize(1920, 1080);
  engine::SceneObject* eye = world.world.CreateObject("Main Camera");
  // The tag is what marks this object as the main camera.
  eye->SetTag("MainCamera");
  eye->GetTransform().SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5.4f);
  // Starts at a tenth of the width and covers 0.8 of it: pixels 192 to 1728.
  camera->SetViewport({0.1f, 0.0f, 0.8f, 1.0f});
  // Pixel 100 lies in the left bar, so neither an "over" nor the press may reach the Background
  // behind it.
  world.world.GetInput().mousePosition = {100, 540};
  world.NextFrameInput("press");
  world.Frames(1);
  EXPECT_TRUE(mouse.lines.empty());
  world.world.GetInput().mousePosition = {960, 540};
  world.Frames(1);
  EXPECT_EQ(mouse.lines, (std::vector<std::string>{"over Background"}));
  // Pixel 1900 is in the right bar. Entering a bar counts as leaving the target, so the Background
  // gets its "out".
  world.world.GetInput().mousePosition = {1900, 540};
  world.Frames(1);
  EXPECT_EQ(mouse.lines, (std::vector<std::string>{"over Background", "out Background"}));
}

// ---- level objects by tags

const char* kTaggedObjects = R"(,
  {"name": "A", "components": [{"type": "LevelObject", "tagCollection": ["house"], "currentStateName": "S", "states": [{"name": "S"}]}]},
  {"name": "B", "components": [{"type": "LevelObject", "tagCollection": ["house", "big"], "currentStateName": "S", "states": [{"name": "S"}]}]},
  {"name": "C", "components": [{"type": "LevelObject", "tagCollection": ["house"], "currentStateName": "S", "states": [{"name": "S"}]}]}
)";

TEST(LevelObjectsByTagsTest, LookupsFollowEnablingOrderAndARemovalKeepsTheOthersInPlace) {
  leveltest::LevelTestWorld world{LevelTestContent("limited", kTaggedObjects)};
  Level* level = world.Level();
  world.Frames(1);
  EXPECT_EQ(level->GetLevelObjectsCountByTags({"house"}), 3);
  // An empty tag list sets no condition, so it matches the three objects.
  EXPECT_EQ(level->GetLevelObjectsCountByTags({}), 3);
  // An object must carry all the tags asked for; only B has both.
  EXPECT_EQ(level->GetLevelObjectsCountByTags({"house", "big"}), 1);
  EXPECT_EQ(level->GetLevelObjectByTags({"house"}), world.LevelObjectNamed("A"));
  // Disabling takes A off the list and enabling adds it at the end, turning A, B, C into B, C, A.
  world.Object("A")->SetActive(false);
  world.Object("A")->SetActive(true);
  world.Frames(1);
  // Begins with a null entry to show that the lookup replaces the contents of the vector and does
  // not append.
  std::vector<LevelObject*> found{nullptr};
  level->GetLevelObjectsByTags({"house"}, found);
  EXPECT_EQ(found, (std::vector<LevelObject*>{world.LevelObjectNamed("B"), world.LevelObjectNamed("C"),
                                              world.LevelObjectNamed("A")}));
  // The single lookup gives the first match in the same order, which is now B.
  EXPECT_EQ(level->GetLevelObjectByTags({"house"}), world.LevelObjectNamed("B"));
  EXPECT_EQ(level->GetLevelObjectByTags({"tower"}), nullptr);
}

// ---- the camera placement

class FixedCamera : public Vantor::Game::Level::ILevelCamera {
 public:
  float OrthographicSize() const override { return 5.0f; }
  // Narrower than 16:9, so there is a difference in width for the placement to work with.
  float Aspect() const override { return 4.0f / 3.0f; }
  engine::Vector3 Position() const override { return position; }
  // Keeps the new position so that the test can read what the component asked for.
  void SetPosition(engine::Vector3 p) override { position = p; }
  // Starts with y and z different from zero, so a placement that cleared them would be noticed.
  engine::Vector3 position{0, 1, -10};
};

TEST(LevelCameraCenterTest, MovesTheMainCameraToItsOffsetOfTheSixteenByNineWidth) {
  FixedCamera camera;
  leveltest::LevelContent content;
  content.objects = R"([{"name": "Camera", "components": [{"type": "LevelCameraCenter", "cameraOffset": 1}]}])";
  // The scene is not loaded yet, so that the camera hook can be installed before the component
  // looks for it.
  leveltest::LevelTestWorld world{content, false};
  LevelPlatform::SetMainCamera([&camera] { return &camera; });
  ASSERT_TRUE(world.world.LoadSceneNow("Test"));
  // Half the height is 5, so a 16:9 picture reaches 5 x 16/9 = 8.89 to the side and this 4:3
  // camera 5 x 4/3 = 6.67. An offset of 1 moves the camera by the whole difference, 2.22.
  EXPECT_NEAR(camera.position.x, 2.22f, 0.01f);
  EXPECT_FLOAT_EQ(camera.position.y, 1);
  EXPECT_FLOAT_EQ(camera.position.z, -10);
}

}  // namespace
