// The small level-object behaviours of the level input: pressing objects into another state,
// zones that call workers off, and the task markers with their torches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Level/ContextMenu/CancelTask.h"
#include "Game/Level/ContextMenu/CheckTaskAvailable.h"
#include "Game/Level/ContextMenu/ContextMenuWorld.h"
#include "Game/Level/ContextMenu/Torch.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using contextmenutest::ContextMenuWorld;
using Level::ContextMenu::CheckTaskAvailable;

// Chest sits at (0, 3), away from the road objects on y = 0; with 100 pixels to a world unit its
// centre is clicked at screen (960, 840). A press moves the object one step along Closed, Open,
// Empty.
TEST(ClickableObjectTest, APressInItsStateSendsTheObjectOn) {
  ContextMenuWorld::Options options;
  // The Open-to-Empty behaviour is listed before the Closed-to-Open one. The test needs one press
  // to stop at Open: if the second behaviour acted and the first then saw the new state, the same
  // press would run on to Empty.
  options.moreObjects = R"(, {"name": "Chest", "position": [0, 3], "components": [
      {"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "LevelObject", "currentStateName": "Closed", "states": [{"name": "Closed"}, {"name": "Open"}, {"name": "Empty"}]},
      {"type": "ClickableObject", "clickableState": "Open", "targetState": "Empty"},
      {"type": "ClickableObject", "clickableState": "Closed", "targetState": "Open"}]})";
  ContextMenuWorld game(options);
  // Before play opens a press changes nothing.
  ASSERT_TRUE(game.loaded);
  // The scene is loaded directly because Start() would step until the level has started. Two
  // frames of 0.1 s and the two of the click stay well inside the second that opening takes.
  ASSERT_TRUE(game.world.LoadSceneNow("Test"));
  game.Frames(2);
  game.Click("Chest");
  EXPECT_EQ(game.Object("Chest")->CurrentStateName(), "Closed");
  // Start() loads the scene again, so the early press has to be checked before this line.
  ASSERT_TRUE(game.Start());
  // Both behaviours see the one press; the first one no longer fits once the second has acted.
  game.Click("Chest");
  EXPECT_EQ(game.Object("Chest")->CurrentStateName(), "Open");
  game.Click("Chest");
  EXPECT_EQ(game.Object("Chest")->CurrentStateName(), "Empty");
  game.Click("Hut");
  EXPECT_EQ(game.Object("Chest")->CurrentStateName(), "Empty");
}

// A second porter, nearer to the hut, carries a trigger collider; a zone on its road calls it off.
std::string TrapScene(const std::string& trapState) {
  // Runner starts at -8.5, half a unit ahead of Porter at -9, which makes it the nearer worker for
  // the hut at -0.5. Trap covers x from -4.4 to -4.1, so a collider of radius 0.2 first touches it
  // with its centre near -4.6, well before the hut.
  return R"(, {"name": "Runner", "template": "units/Worker", "position": [-8.5, 0],
      "components": [{"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true}]},
    {"name": "Trap", "position": [-4.25, 0], "components": [
      {"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": true},
      {"type": "LevelObject", "currentStateName": ")" + trapState + R"(", "states": [{"name": "Armed"}, {"name": "Disabled"}]},
      {"type": "CancelTask"}]})";
}

TEST(CancelTaskTest, AWorkerEnteringTheZoneLosesItsTask) {
  ContextMenuWorld::Options options;
  options.moreObjects = TrapScene("Armed");
  ContextMenuWorld game(options);
  ASSERT_TRUE(game.Start());
  game.Click("Hut");
  auto* runner = game.world.Find("Runner")->GetComponent<Vantor::Game::LevelObject::Components::Worker::WorkerComponent>();
  // Without this check the test could pass with no order given at all, since an empty queue is
  // also what it expects at the end.
  ASSERT_NE(runner->CurrentTask(), nullptr);
  // Thirty frames of 0.1 s give Runner three seconds to walk the 3.9 units or so to the zone.
  game.Frames(30);
  // The order has left the queue altogether; it is not waiting there for Porter to take over.
  EXPECT_EQ(game.QueuedOn("Hut"), nullptr);
  EXPECT_EQ(game.Object("Runner")->CurrentStateName(), Level::ContextMenu::CancelTask::CanceledState);
  auto* trap = game.world.Find("Trap")->GetComponent<Level::ContextMenu::CancelTask>();
  EXPECT_EQ(trap->levelObject.Get(), game.Object("Runner"));
  // Catching a worker does not use the zone up: it stays active afterwards.
  EXPECT_TRUE(trap->isActive);
}

TEST(CancelTaskTest, ADisabledZoneLetsWorkersPass) {
  ContextMenuWorld::Options options;
  options.moreObjects = TrapScene("Disabled");
  ContextMenuWorld game(options);
  ASSERT_TRUE(game.Start());
  game.Click("Hut");
  // The same three seconds as in the armed case, so the zone's state is the only difference
  // between the two runs.
  game.Frames(30);
  EXPECT_NE(game.QueuedOn("Hut"), nullptr);
  EXPECT_FALSE(game.world.Find("Trap")->GetComponent<Level::ContextMenu::CancelTask>()->isActive);
}

// Markers over four posts: one reachable with an affordable task, one whose task cannot be paid,
// one beyond the boulder, and one in the dark until torch 4 lights.
std::string Marked(const std::string& name, const std::string& site, float x, const std::string& more = "") {
  // The renderer reference is resolved through the child's id, built from `name`, so each marker
  // needs its own name even though every child is called Mark. `more` lands inside the
  // CheckTaskAvailable component after its last field and must therefore begin with a comma.
  return R"(, {"name": ")" + name + R"(", "template": "sites/)" + site + R"(", "position": [)" + std::to_string(x) +
         R"(, 0], "components": [{"type": "CheckTaskAvailable", "spriteAvailable": "sprites/ContextMenu/BuildNormal",
          "spriteNoResources": "sprites/ContextMenu/CancelNormal", "spriteRenderer": "#)" + name + R"(Mark/SpriteRenderer",
          "finalStateName": "Gone")" + more + R"(}], "children": [{"id": ")" + name + R"(Mark", "name": "Mark", "position": [0, 1],
          "components": [{"type": "SpriteRenderer"}]}]})";
}

// The world is built by Start() and not in SetUp() because the game mode differs between tests and
// must be set before the scene loads. `game` is null until then, so each test calls Start() before
// any other helper.
class CheckTaskAvailableTest : public ::testing::Test {
 protected:
  void Start(int gameMode) {
    ContextMenuWorld::Options options;
    options.gameMode = gameMode;
    // The boulder at 2.5 decides reachability: Sign at 1.8, Slab at -7.3 and DarkSign at 0.2 lie
    // before it, FarSign at 6.2 behind it. DarkSign is thus hidden only by its missing light, and
    // its torchID 4 pairs it with the Lantern's torch.
    options.moreObjects = Marked("Sign", "Post", 1.8f) + Marked("Slab", "Rock", -7.3f) + Marked("FarSign", "Post", 6.2f) +
                          Marked("DarkSign", "Post", 0.2f, R"(, "isLighted": false, "torchID": 4)") +
                          R"(, {"name": "Lantern", "position": [0, 4], "components": [
                              {"type": "LevelObject", "currentStateName": "Off", "states": [{"name": "Off"}, {"name": "On"}]},
                              {"type": "Torch", "enabledStates": ["On"], "ID": 4}]})";
    game = std::make_unique<ContextMenuWorld>(options);
    ASSERT_TRUE(game->Start());
  }
  CheckTaskAvailable& Marker(const std::string& name) const {
    return *game->world.Find(name)->GetComponent<CheckTaskAvailable>();
  }
  // Folds visibility and picture into one value: null for a hidden marker, otherwise the sprite on
  // its renderer, which can be compared by pointer with the asset from Picture().
  const engine::Sprite* Shown(const std::string& name) const {
    const CheckTaskAvailable& marker = Marker(name);
    return marker.MarkerShown() ? marker.spriteRenderer->GetSprite() : nullptr;
  }
  const engine::Sprite* Picture(const std::string& name) const {
    return game->Asset<engine::Sprite>("sprites/ContextMenu/" + name);
  }
  std::unique_ptr<ContextMenuWorld> game;
};

TEST_F(CheckTaskAvailableTest, TheMarkerTellsWhetherTheFirstTaskCanBeOrdered) {
  Start(1);
  EXPECT_EQ(Shown("Sign"), Picture("BuildNormal"));
  EXPECT_EQ(Shown("Slab"), Picture("CancelNormal"));
  EXPECT_EQ(Shown("FarSign"), nullptr);
  EXPECT_EQ(Shown("DarkSign"), nullptr);
  EXPECT_TRUE(Marker("Sign").isInited);
}

TEST_F(CheckTaskAvailableTest, ATorchLightsItsMarkers) {
  Start(1);
  ASSERT_EQ(Shown("DarkSign"), nullptr);
  // On is among the torch's enabledStates. No frame is stepped before the checks, so the light
  // must reach the marker during the state change itself.
  game->Object("Lantern")->SetCurrentStateName("On");
  EXPECT_TRUE(Marker("DarkSign").isLighted);
  EXPECT_EQ(Shown("DarkSign"), Picture("BuildNormal"));
}

TEST_F(CheckTaskAvailableTest, TheMarkerFollowsTheStock) {
  Start(1);
  // Twenty wood more and the slab is still short of stone; with 50 stone it can be paid.
  auto* level = Level::KestraLevel::ExistingInstance();
  // Here too the marker is read without stepping a frame, so it has to react to the stock change
  // at once.
  level->ModifyResourceCount(game->Asset<Vantor::Game::Resources::Resource>("resources/Wood"), 20.0f);
  EXPECT_EQ(Shown("Slab"), Picture("CancelNormal"));
  level->ModifyResourceCount(game->Asset<Vantor::Game::Resources::Resource>("resources/Stone"), 40.0f);
  EXPECT_EQ(Shown("Slab"), Picture("BuildNormal"));
}

TEST_F(CheckTaskAvailableTest, TheFinalStateEndsTheMarker) {
  Start(1);
  // Gone is the finalStateName that Marked() gives every marker; reaching it disables the
  // component as well as hiding the picture.
  game->Object("Sign")->SetCurrentStateName("Gone");
  EXPECT_EQ(Shown("Sign"), nullptr);
  EXPECT_FALSE(Marker("Sign").Enabled());
}

TEST_F(CheckTaskAvailableTest, HardModeShowsNoMarkers) {
  Start(2);
  for (const char* name : {"Sign", "Slab", "FarSign", "DarkSign"}) {
    EXPECT_EQ(Shown(name), nullptr) << name;
    EXPECT_FALSE(Marker(name).Enabled()) << name;
  }
  // In mode 1 this torch makes DarkSign appear; in mode 2 it must not bring a disabled marker
  // back.
  game->Object("Lantern")->SetCurrentStateName("On");
  EXPECT_EQ(Shown("DarkSign"), nullptr);
}

}  // namespace
