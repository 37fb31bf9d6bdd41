// Loading a scene in the background with its activation held back, and the news of a new scene.
#include "engine/SceneLoadOperation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/World.h"

namespace {

class Scenes : public engine::SceneLoader {
 public:
  bool HasScene(const std::string& name) const override { return names.count(name) > 0; }
  bool BuildScene(engine::World& world, const std::string& name) override {
    world.CreateObject(name + " root");
    return name != "Broken";
  }
  std::set<std::string> names{"First", "Second", "Broken"};
};

class SceneLoadOperationTest : public ::testing::Test {
 protected:
  SceneLoadOperationTest() {
    world.SetSceneLoader(&scenes);
    // Loaded before the listener is added, so this first scene does not appear in `changes`.
    EXPECT_TRUE(world.LoadSceneNow("First"));
    world.ActiveSceneChanged().Add([this](const std::string& name) { changes.push_back(name); });
  }
  // Declared before the world, and so destroyed after it: the world is given a pointer to this
  // loader.
  Scenes scenes;
  engine::World world;
  std::vector<std::string> changes;
};

TEST_F(SceneLoadOperationTest, LoadsByTheEndOfTheFrameAndWaitsForActivation) {
  auto load = world.LoadSceneAsync("Second");
  load->SetAllowSceneActivation(false);
  EXPECT_EQ(load->Progress(), 0.0f);
  EXPECT_TRUE(world.SceneSwitchPending());
  world.Step();
  // Loading is finished, but progress stops at LoadedProgress for as long as activation is held
  // back. The five further frames show that the old scene stays active however long that lasts.
  EXPECT_EQ(load->Progress(), engine::SceneLoadOperation::LoadedProgress);
  for (int i = 0; i < 5; ++i) world.Step();
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(world.ActiveScene().Name(), "First");
  load->SetAllowSceneActivation(true);
  world.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(load->Failed());
  EXPECT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(world.ActiveScene().Name(), "Second");
  // The old root is gone and the new one present after a single Step, so the exchange takes place
  // within one frame.
  EXPECT_NE(world.Find("Second root"), nullptr);
  EXPECT_EQ(world.Find("First root"), nullptr);
  EXPECT_EQ(changes, (std::vector<std::string>{"Second"}));
  EXPECT_FALSE(world.SceneSwitchPending());
}

TEST_F(SceneLoadOperationTest, AnUnknownSceneFailsAtTheEndOfTheFrameAndNothingChanges) {
  auto load = world.LoadSceneAsync("Nowhere");
  // Failure is not reported inside the request itself; the caller has the rest of the frame to
  // attach to the operation.
  EXPECT_FALSE(load->IsDone());
  world.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(load->Failed());
  EXPECT_NE(load->Error().find("Nowhere"), std::string::npos);
  EXPECT_EQ(world.ActiveScene().Name(), "First");
  EXPECT_NE(world.Find("First root"), nullptr);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(world.SceneSwitchPending());
}

TEST_F(SceneLoadOperationTest, ALaterRequestReplacesAnEarlierOne) {
  auto first = world.LoadSceneAsync("Second");
  auto second = world.LoadSceneAsync("First");
  // The replaced operation fails as soon as the second request is made, so whoever waits on it is
  // not left hanging.
  EXPECT_TRUE(first->Failed());
  world.Step();
  world.Step();
  EXPECT_TRUE(second->IsDone());
  // Loading the scene that is already active still counts as a change and is announced. "Second"
  // never became active and is not.
  EXPECT_EQ(changes, (std::vector<std::string>{"First"}));
}

TEST_F(SceneLoadOperationTest, ASceneThatFailsToBuildStillBecomesActiveAndIsReported) {
  auto load = world.LoadSceneAsync("Broken");
  world.Step();
  world.Step();
  // A failed build is not rolled back: the operation reports failure, but the switch has happened
  // and listeners hear of it.
  EXPECT_TRUE(load->Failed());
  EXPECT_EQ(changes, (std::vector<std::string>{"Broken"}));
}

TEST_F(SceneLoadOperationTest, EveryWayOfChangingScenesIsAnnounced) {
  world.LoadScene("Second");
  world.Step();
  // LoadScene needs the Step above to take effect, while LoadSceneNow announces its change before
  // it returns.
  world.LoadSceneNow("First");
  EXPECT_EQ(changes, (std::vector<std::string>{"Second", "First"}));
}

TEST(WorldQuitTest, AQuitRequestKeepsItsFirstStatus) {
  engine::World world;
  EXPECT_FALSE(world.QuitRequested());
  world.RequestQuit(3);
  // A later request, even one with status 0, does not replace the first, so an error status
  // survives an ordinary quit that follows it.
  world.RequestQuit(0);
  EXPECT_TRUE(world.QuitRequested());
  EXPECT_EQ(world.QuitStatus(), 3);
}

}  // namespace
