// The light puzzle (gems, holders, rays), the columns and their lever, and the lift.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/Puzzles/CycleResourceModifier.h"
#include "Game/Level/Puzzles/EpicColumn.h"
#include "Game/Level/Puzzles/EpicLift.h"
#include "Game/Level/Puzzles/LaserController.h"
#include "Game/Level/Puzzles/LaserSwitcher.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/content/ValidateContent.h"
#include "support/SceneLookups.h"
#include "support/TempFolder.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::Puzzles::LaserController;
using Level::Puzzles::LaserGem;
using Vantor::Game::LevelObject::LevelObject;

// Light starts at 0 with a limit of 10, so its count tells how often a puzzle has paid.
// tasks/Other is there so that a test can complete a task that is not the lever's own.
const char* kPuzzleAssets = R"([
  {"id": "resources/Light", "type": "Resource", "name": "Light"},
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/Puzzles", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
   "levelEndTrigger": "triggers/Complete",
   "onLevelResources": [{"resource": "resources/Light", "count": 0, "resourceLimit": 10}]},
  {"id": "tasks/Pull", "type": "Task", "taskCostsNew": []},
  {"id": "tasks/Other", "type": "Task", "taskCostsNew": []}
])";

// The holder's state says what lies in it. Its LaserSwitcher knows Empty as state1 and Gem as
// state2; Broken is a valid state that matches neither, which the first laser test needs.
std::string Holder(const std::string& gem) {
  return R"({"id": "holder)" + gem + R"(", "name": "Holder )" + gem + R"(", "components": [
    {"type": "LevelObject", "currentStateName": "Empty", "states": [{"name": "Empty"}, {"name": "Gem"}, {"name": "Broken"}]},
    {"type": "LaserSwitcher", "gem": ")" + gem + R"(", "state1": "Empty", "state2": "Gem", "controller": "#laser/LaserController"}]})";
}

std::string LaserScene() {
  std::string objects = R"({"id": "laser", "name": "Laser", "components": [{"type": "LaserController",
    "ray1": "#ray1", "ray2": "#ray2", "ray3": "#ray3", "ray4": "#ray4", "ray5": "#ray5", "ray6": "#ray6", "ray3b": "#ray3b"}], "children": [)";
  // These names must match the controller's references above, and the bound 7 in the loop below is
  // the length of this array. The rays start inactive, so a ray that a test sees lit was switched
  // on during the run.
  const char* rays[] = {"ray1", "ray2", "ray3", "ray4", "ray5", "ray6", "ray3b"};
  for (size_t i = 0; i < 7; ++i) objects += std::string(i ? ", " : "") + R"({"id": ")" + rays[i] + R"(", "name": ")" + rays[i] + R"(", "active": false})";
  objects += "]}";
  for (const char* gem : {"First", "Central", "Left", "Right"}) objects += ", " + Holder(gem);
  return objects;
}

struct PuzzleRun {
  explicit PuzzleRun(const std::string& objects) : game(Content(objects), 1) {
    EXPECT_TRUE(game.Build()) << game.database.Errors().Text();
    game.world.Step();
  }
  // Static, so the lift's validation test can get the same content without building a world.
  static leveltest::LevelContent Content(const std::string& objects) {
    leveltest::LevelContent content;
    content.assets = kPuzzleAssets;
    content.objects = gameleveltest::LevelScene("levels/Puzzles", objects);
    return content;
  }
  void Set(const std::string& name, const std::string& state) const { game.ComponentOn<LevelObject>(name)->SetCurrentStateName(state); }
  std::string State(const std::string& name) const { return game.ComponentOn<LevelObject>(name)->CurrentStateName(); }
  // The rays shown, by name.
  std::string Rays() const {
    std::string shown;
    for (const char* ray : {"ray1", "ray2", "ray3", "ray4", "ray5", "ray6", "ray3b"}) {
      // FindAny has to find switched-off rays as well, because their active flag is what is asked.
      // Names come out in the order of this list, not in the order the rays were lit, so ray3b
      // stands last.
      if (testsupport::FindAny(game.world, ray)->ActiveSelf()) shown += std::string(shown.empty() ? "" : " ") + ray;
    }
    return shown;
  }
  void Seconds(double seconds) {
    // One step counts as 0.1 s. Adding 0.5 before the cut to int rounds to the nearest step: 1.6 s
    // gives 16.5 and so 16 steps, and a product just under a whole number does not lose one.
    for (int i = 0; i < static_cast<int>(seconds * 10.0 + 0.5); ++i) game.world.Step();
  }
  float Light() const { return game.GameLevel()->GetResourceCount(game.Asset<Vantor::Game::Resources::Resource>("resources/Light")); }

  GameLevelWorld game;
};

// Half a second after a gem goes in, the rays follow it.
TEST(LaserTest, TheRaysFollowTheGemsHalfASecondLater) {
  PuzzleRun run(LaserScene());
  // Every holder reports at the start; the left one's report opens with a flash, then the rays settle.
  run.Seconds(1.6);
  EXPECT_EQ(run.Rays(), "");
  run.Set("Holder First", "Gem");
  // The two looks fall at 0.3 s and 0.6 s after the gem goes in, one on each side of the half
  // second.
  run.Seconds(0.3);
  EXPECT_EQ(run.Rays(), "") << "not before half a second";
  run.Seconds(0.3);
  EXPECT_EQ(run.Rays(), "ray1 ray2");
  run.Set("Holder Central", "Gem");
  run.Seconds(0.6);
  EXPECT_EQ(run.Rays(), "ray1 ray3");
  // A state that is neither empty nor set tells the ray nothing.
  run.Set("Holder Central", "Broken");
  run.Seconds(0.6);
  EXPECT_EQ(run.Rays(), "ray1 ray3");
}

// The left gem makes ray3b flash from 0.2 s to 1.4 s after it goes in (ray3 hidden); then the rays
// settle: ray5 ends the beam, or ray6 carries it on when the right gem is set too.
TEST(LaserTest, TheLeftGemFlashesRay3bThenTheRaysSettle) {
  for (bool right : {false, true}) {
    PuzzleRun run(LaserScene());
    run.Seconds(1.6);
    run.Set("Holder First", "Gem");
    run.Set("Holder Central", "Gem");
    // With the left gem still missing, the right one shows nothing: both passes expect ray1 and
    // ray3 at first. It makes a difference only after the flash.
    if (right) run.Set("Holder Right", "Gem");
    run.Seconds(0.6);
    EXPECT_EQ(run.Rays(), "ray1 ray3");
    run.Set("Holder Left", "Gem");
    EXPECT_TRUE(run.game.ComponentOn<LaserController>("Laser")->IsBonusBlinking());
    // The looks fall 0.1, 0.3, 1.3 and 1.5 s after the left gem, so each edge of the flash, 0.2 s
    // and 1.4 s, lies between two of them.
    run.Seconds(0.1);
    EXPECT_EQ(run.Rays(), "ray1 ray3");
    run.Seconds(0.2);
    EXPECT_EQ(run.Rays(), "ray1 ray3b");
    run.Seconds(1.0);
    EXPECT_EQ(run.Rays(), "ray1 ray3b") << "still flashing at 1.3 s";
    run.Seconds(0.2);
    EXPECT_EQ(run.Rays(), right ? "ray1 ray4 ray6" : "ray1 ray4 ray5");
    EXPECT_FALSE(run.game.ComponentOn<LaserController>("Laser")->IsBonusBlinking());
  }
}

// The number serves in the scene id, in the name and as the column's own id, which is what a lever
// lists.
std::string Column(int id) {
  const std::string n = std::to_string(id);
  return R"({"id": "column)" + n + R"(", "name": "Column )" + n + R"(", "components": [
    {"type": "LevelObject", "currentStateName": "Down", "states": [{"name": "Down"}, {"name": "Up"}]},
    {"type": "EpicColumn", "id": )" + n + R"(, "state1": "Down", "state2": "Up"}]})";
}

// ids is a raw JSON array of column numbers, such as [1, 2]. The name doubles as the scene id, so
// it must be unique within a scene.
std::string Lever(const std::string& name, const std::string& ids) {
  return R"({"id": ")" + name + R"(", "name": ")" + name + R"(", "components": [
    {"type": "LevelObject", "currentStateName": "Ready", "states": [{"name": "Ready", "tasks": ["tasks/Pull"]}]},
    {"type": "CycleResourceModifier", "columnsIDList": )" + ids + R"(, "cycleLeverTask": "tasks/Pull", "winResource": "resources/Light"}]})";
}

// Dispatches a TaskComplete event by hand, so no worker has to do the pull. The lever is passed
// for both object arguments of the task. The event holds a pointer to a local, so a listener must
// not keep it after the call. The tests check the columns right afterwards, with no step in
// between.
void Complete(PuzzleRun& run, const std::string& lever, const char* task = "tasks/Pull") {
  Vantor::Game::TaskManagement::TaskInQueue pull(run.game.Asset<Vantor::Game::TaskManagement::Task>(task),
                                                 run.game.ComponentOn<LevelObject>(lever), run.game.ComponentOn<LevelObject>(lever));
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      Vantor::Game::TaskManagement::TaskInQueueEvent(Vantor::Game::TaskManagement::TaskManagerEventType::TaskComplete, &pull));
}

// Each pull flips the listed columns; when all stand raised the level gains the prize, at every
// pull that leaves them so. Another task, or the pull of another lever, changes nothing here.
TEST(ColumnsTest, ALeverPullFlipsItsColumnsAndAllRaisedPays) {
  PuzzleRun run(Column(1) + ", " + Column(2) + ", " + Column(3) + ", " + Lever("Lever A", "[1, 2]") + ", " + Lever("Lever B", "[2, 3]"));
  Complete(run, "Lever A");
  EXPECT_EQ(run.State("Column 1") + run.State("Column 2") + run.State("Column 3"), "UpUpDown");
  EXPECT_FLOAT_EQ(run.Light(), 0.0f);
  Complete(run, "Lever A", "tasks/Other");
  EXPECT_EQ(run.State("Column 1"), "Up");
  Complete(run, "Lever B");
  EXPECT_EQ(run.State("Column 1") + run.State("Column 2") + run.State("Column 3"), "UpDownUp");
  EXPECT_FLOAT_EQ(run.Light(), 0.0f);
  // This raises column 2 directly, so all three are up, but no prize comes of it: payment needs a
  // pull. The next pull of Lever A lowers columns 1 and 2, the one after raises them again, and
  // that is the single payment expected below.
  run.game.ComponentOn<Level::Puzzles::EpicColumn>("Column 2")->ChangeState(2);
  Complete(run, "Lever A");
  Complete(run, "Lever A");
  EXPECT_EQ(run.State("Column 1") + run.State("Column 2") + run.State("Column 3"), "UpUpUp");
  EXPECT_FLOAT_EQ(run.Light(), 1.0f);
}

// count goes in as given while the scene has two targets, so Lift(2) fits and Lift(3) asks for
// more than exist. The caller must add columns 1 and 2, which the targets refer to.
std::string Lift(int count) {
  return R"({"id": "lift", "name": "Lift", "components": [{"type": "EpicLift", "targetCount": )" + std::to_string(count) +
         R"(, "resourceForTrigger": "resources/Light",
     "targets": [{"TargetObject": "#column1/LevelObject", "TargetState": "Up"}, {"TargetObject": "#column2/LevelObject", "TargetState": "Up"}],
     "epicLevelObject": {"TargetObject": "#cabin/LevelObject", "TargetState": "Top"}}]},
   {"id": "cabin", "name": "Cabin", "components": [{"type": "LevelObject", "currentStateName": "Bottom", "states": [{"name": "Bottom"}, {"name": "Top"}]}]})";
}

// The lift pays once, when both targets stand right, however often they change afterwards.
TEST(EpicLiftTest, PaysOnceWhenTheTargetsStandRight) {
  PuzzleRun run(Column(1) + ", " + Column(2) + ", " + Lift(2));
  run.Set("Column 1", "Up");
  EXPECT_FLOAT_EQ(run.Light(), 0.0f);
  run.Set("Column 2", "Up");
  EXPECT_FLOAT_EQ(run.Light(), 1.0f);
  EXPECT_EQ(run.State("Cabin"), "Top");
  EXPECT_TRUE(run.game.ComponentOn<Level::Puzzles::EpicLift>("Lift")->IsActivated());
  // Three more rounds of breaking and restoring the second target; a lift that paid each time
  // would end at 4.
  for (int i = 0; i < 3; ++i) {
    run.Set("Column 2", "Down");
    run.Set("Column 2", "Up");
  }
  EXPECT_FLOAT_EQ(run.Light(), 1.0f);
}

TEST(EpicLiftTest, ValidationNamesACountBeyondTheTargets) {
  testsupport::TempFolder folder;
  PuzzleRun::Content(Column(1) + ", " + Column(2) + ", " + Lift(3)).WriteTo(folder.Path());
  const std::vector<std::string> errors = engine::ValidateContent(folder.Path());
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) { return e.find("targetCount must lie") != std::string::npos; }));
}

}  // namespace
