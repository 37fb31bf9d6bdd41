/*
 * Drives a goat along a row of ledges in a small built level and checks what each landing does.
 * GoatScene writes the scene text, GoatRun builds a world from it and steps it once, and Jump sets
 * the goat's state to "Jump" and steps until the goat has settled. Ledge states, lever, speed and
 * index carry over from one jump to the next within a GoatRun, so the order of calls inside a test
 * matters. The last test builds no world: it writes the same content to a folder and reads the
 * validation errors.
 */
#include "Game/Level/Creatures/Goat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Level/Creatures/GoatPoint.h"
#include "Game/Level/GameLevelWorld.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/content/ValidateContent.h"
#include "support/TempFolder.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::Creatures::Goat;
using Level::Creatures::GoatPoint;
using Vantor::Game::LevelObject::LevelObject;

const char* kGoatAssets = R"([
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/Goat", "type": "KestraLevelConfig", "threeStarsTime": 60, "twoStarsTime": 90, "oneStarTime": 120,
   "levelEndTrigger": "triggers/Complete"}
])";

// Ledge i gets id "ledge<i>", name "Ledge <i>" and x = 2 * i, so Ledge(3, "Free") stands at x = 6.
// Tests look ledges up by name, while the goat's jumpPoints refer to them by id.
std::string Ledge(int i, const std::string& state) {
  const std::string n = std::to_string(i);
  return R"({"id": "ledge)" + n + R"(", "name": "Ledge )" + n + R"(", "position": [)" + std::to_string(2 * i) + R"(, 0], "components": [
    {"type": "LevelObject", "currentStateName": ")" + state + R"(", "states": [{"name": "Free"}, {"name": "WaitWorker"},
      {"name": "Occupied"}, {"name": "Goated"}]},
    {"type": "GoatPoint"}]})";
}

// Six ledges two units apart; the goat starts on the first, the lever waits for the fourth landing.
std::string GoatScene(const std::string& points = R"(["#ledge0", "#ledge1", "#ledge2", "#ledge3", "#ledge4", "#ledge5"])",
                      const std::string& firstState = "Goated") {
  // The curve runs from 0 up to 1 at half way and back to 0, so a jump starts and ends on the
  // straight line between two ledges. The lever is given as a LevelObject component, not just as
  // an object.
  std::string objects = R"({"id": "goat", "name": "Goat", "position": [0, 0], "components": [
    {"type": "LevelObject", "currentStateName": "Idle", "states": [{"name": "Idle"}, {"name": "Jump"}, {"name": "Pause"}, {"name": "Final"}]},
    {"type": "Goat", "jumpPoints": )" + points + R"(, "jumpHeight": 0.5, "speed": 3, "minDist": 0.01,
     "animationCurve": [[0, 0], [0.5, 1], [1, 0]], "lever": "#lever/LevelObject", "leverState": "Down"}]},
  {"id": "lever", "name": "Lever", "components": [{"type": "LevelObject", "currentStateName": "Up", "states": [{"name": "Up"}, {"name": "Down"}]}]})";
  // All six ledges are built even when points names fewer, so a shorter list leaves ledges in the
  // scene that are not jump points of the goat.
  objects += ", " + Ledge(0, firstState);
  for (int i = 1; i < 6; ++i) objects += ", " + Ledge(i, "Free");
  return objects;
}

// The scene text goes through the static Content before game exists, which also lets the
// validation test use Content without building a world. The one step in the constructor means a
// test begins with a world that has already run once.
struct GoatRun {
  explicit GoatRun(const std::string& objects = GoatScene()) : game(Content(objects), 1) {
    EXPECT_TRUE(game.Build()) << game.database.Errors().Text();
    game.world.Step();
  }
  static leveltest::LevelContent Content(const std::string& objects) {
    leveltest::LevelContent content;
    content.assets = kGoatAssets;
    content.objects = gameleveltest::LevelScene("levels/Goat", objects);
    return content;
  }
  LevelObject& GoatObject() const { return *game.ComponentOn<LevelObject>("Goat"); }
  Goat& TheGoat() const { return *game.ComponentOn<Goat>("Goat"); }
  // Sends the goat jumping and steps until it stands again; the state it ends in.
  std::string Jump() {
    // Returns the state after landing, or "Final" when there was no ledge to go to.
    GoatObject().SetCurrentStateName("Jump");
    // The limit of 60 steps keeps a goat that never settles from hanging the test; the caller's
    // check on the returned state then fails instead.
    for (int i = 0; i < 60; ++i) {
      game.world.Step();
      // Standing on the ground is not enough, because a goat still in "Jump" may not have taken
      // off yet. A goat with no ledge left stays grounded and ends the loop through its change of
      // state.
      if (TheGoat().IsGrounded() && GoatObject().CurrentStateName() != "Jump") break;
    }
    return GoatObject().CurrentStateName();
  }
  float X() const { return TheGoat().GetSceneObject().GetTransform().Position().x; }

  GameLevelWorld game;
};

// Each jump goes to the first other free ledge. From index 2 on the goat pauses after landing;
// landing on 3 throws the lever, landing on 4 slows every later jump to speed 1.5.
TEST(GoatTest, LandingIndicesDecideThePauseTheLeverAndTheSpeed) {
  // One run serves all the cases, so they build on each other: index 5 expects speed 1.5 and the
  // lever down because of the landings on 4 and 3.
  GoatRun run;
  struct Case {
    int index;
    std::string state;
    bool leverDown;
    float speed;
  };
  // The row for index 3 reads: third jump, x = 2 * 3 = 6, state "Pause", lever now "Down", speed
  // still 3. The next landing halves the speed to 1.5, and the one after must not halve it again.
  const std::vector<Case> cases = {{1, "Idle", false, 3.0f}, {2, "Pause", false, 3.0f}, {3, "Pause", true, 3.0f},
                                   {4, "Pause", true, 1.5f}, {5, "Pause", true, 1.5f}};
  for (const Case& c : cases) {
    EXPECT_EQ(run.Jump(), c.state) << c.index;
    EXPECT_EQ(run.TheGoat().Index(), c.index);
    EXPECT_FLOAT_EQ(run.X(), 2.0f * static_cast<float>(c.index)) << "lands exactly on the ledge";
    EXPECT_EQ(run.game.ComponentOn<LevelObject>("Ledge " + std::to_string(c.index))->CurrentStateName(), "Goated");
    // Comparing two booleans also checks that the lever is still up after landings 1 and 2.
    EXPECT_EQ(run.game.ComponentOn<LevelObject>("Lever")->CurrentStateName() == "Down", c.leverDown) << c.index;
    EXPECT_FLOAT_EQ(run.TheGoat().speed, c.speed) << c.index;
  }
  // Every other ledge is taken (the goat is not cyclic): no jump left.
  EXPECT_EQ(run.Jump(), "Final");
}

// The arc lifts the goat above the straight line mid-jump.
TEST(GoatTest, TheJumpRisesAlongTheCurve) {
  GoatRun run;
  run.GoatObject().SetCurrentStateName("Jump");
  run.game.world.Step();
  run.game.world.Step();
  EXPECT_FALSE(run.TheGoat().IsGrounded());
  EXPECT_GT(run.TheGoat().GetSceneObject().GetTransform().Position().y, 0.1f);
  // A quarter of the way lies midway between the keys (0, 0) and (0.5, 1), hence 0.5. A time of 2
  // is past the last key (1, 0), where the curve holds its end value 0.
  EXPECT_FLOAT_EQ(run.TheGoat().Curve(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(run.TheGoat().Curve(2.0f), 0.0f);
}

// A worker taking the ledge the goat stands on ("Occupied") sends it on; a ledge waiting for a
// worker still counts as free.
TEST(GoatTest, AnOccupiedLedgeSendsTheGoatOnAndAWaitingLedgeIsFree) {
  GoatRun run(GoatScene(R"(["#ledge0", "#ledge1"])"));
  run.game.ComponentOn<LevelObject>("Ledge 1")->SetCurrentStateName("WaitWorker");
  EXPECT_TRUE(run.game.ComponentOn<GoatPoint>("Ledge 1")->IsFree);
  EXPECT_EQ(run.Jump(), "Idle");
  EXPECT_EQ(run.game.ComponentOn<LevelObject>("Ledge 1")->CurrentStateName(), "WaitWorker") << "only a free ledge turns Goated";
  // The goat is recorded on the ledge although the ledge kept its "WaitWorker" state, so the
  // occupant and the state are separate things.
  EXPECT_EQ(run.game.ComponentOn<GoatPoint>("Ledge 1")->Goat(), &run.GoatObject());
  auto& first = *run.game.ComponentOn<LevelObject>("Ledge 0");
  // Ledge 0 is freed and given the goat again by hand, which puts the goat on a ledge that is
  // "Goated". Turning that ledge "Occupied" then sets the goat to "Jump" at once, without a step
  // in between.
  first.SetCurrentStateName("Free");
  run.game.ComponentOn<GoatPoint>("Ledge 0")->SetGoat(&run.GoatObject());
  EXPECT_EQ(first.CurrentStateName(), "Goated");
  first.SetCurrentStateName("Occupied");
  EXPECT_EQ(run.GoatObject().CurrentStateName(), "Jump");
}

TEST(GoatTest, ACyclicGoatFreesTheLedgeItLeaves) {
  GoatRun run(GoatScene(R"(["#ledge0", "#ledge1"])"));
  // Set before the first jump, so that ledge 0 is already released when the goat leaves it.
  // Without it ledge 0 would stay taken and the second jump would end in "Final".
  run.TheGoat().isCyclic = true;
  EXPECT_EQ(run.Jump(), "Idle");
  EXPECT_EQ(run.game.ComponentOn<LevelObject>("Ledge 0")->CurrentStateName(), "Free");
  EXPECT_EQ(run.Jump(), "Idle");
  EXPECT_FLOAT_EQ(run.X(), 0.0f) << "back on the first ledge";
}

// A goat without jump points is a validation error at its place.
TEST(GoatTest, ValidationNamesAGoatWithoutJumpPoints) {
  // The two inputs fail in different ways: an empty list, and a list whose one entry is an object
  // without a GoatPoint. Either message is accepted.
  for (const std::string& points : {std::string("[]"), std::string(R"(["#lever"])")}) {
    testsupport::TempFolder folder;
    GoatRun::Content(GoatScene(points)).WriteTo(folder.Path());
    const std::vector<std::string> errors = engine::ValidateContent(folder.Path());
    const bool named = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
      return (e.find("at least one jump point") != std::string::npos || e.find("needs a GoatPoint") != std::string::npos) &&
             e.find("scenes/Test.json#/objects/") != std::string::npos;
    });
    EXPECT_TRUE(named) << points;
  }
}

}  // namespace
