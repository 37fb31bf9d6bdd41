/*
 * Checks three kinds of scene component that react to bonuses: one starts a bonus from its
 * object's state, one counts the uses of a bonus, and one restores a set of containers when a
 * bonus is activated. The fixture builds a level from JSON and marks it started; the tests then
 * change states or activate a bonus, let time pass and read the objects' states back.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Level/Scripting/BushWorker.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Level/Level.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::Bonuses::Bonus;

const char* kBonusReactionsAssets = R"([
  {"id": "bonuses/Sand", "type": "Bonus", "name": "Sand", "duration": 2},
  {"id": "bonuses/Feather", "type": "Bonus", "name": "Feather", "duration": 0.5}
])";

// A bare property rather than a whole object, so it can be spliced into any LevelObject. It holds
// the states of all three scenes together.
const char* kBonusReactionsStates = R"("states": [{"name": "Idle"}, {"name": "Running"}, {"name": "Finish"}, {"name": "Full"}, {"name": "Empty"}])";

class BonusReactionsTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  void BuildWith(const std::string& objects, const std::string& templates = "[]") {
    Build(objects, kBonusReactionsAssets, templates);
    world->Level()->SetStarted(true);
  }
  Bonus* BonusNamed(const std::string& id) const { return world->Asset<Bonus>("bonuses/" + id); }
  std::string State(const std::string& name) const { return Object(name)->CurrentStateName(); }
};

TEST_F(BonusReactionsTest, ASandglassRunsItsBonusFromItsTargetStateAndGoesIdleWhenTheBonusEnds) {
  BuildWith(std::string(R"(, {"name": "Glass", "components": [{"type": "LevelObject", "currentStateName": "Idle", )") + kBonusReactionsStates +
            R"(}, {"type": "Sandglass", "sandglassBonus": "bonuses/Sand", "targetState": "Running"}]})");
  world->Frames(1);
  Object("Glass")->SetCurrentStateName("Running");
  const auto bonuses = [&] { return world->Level()->GetBonuses<Bonus>().size(); };
  EXPECT_EQ(bonuses(), 1u);
  // The bonus lasts 2 s, so the looks at 1.8 s and 2.2 s fall on either side of its end.
  Seconds(1.8f);
  EXPECT_EQ(State("Glass"), "Running");
  Seconds(0.4f);
  EXPECT_EQ(State("Glass"), "Idle");
  EXPECT_EQ(bonuses(), 0u);
}

TEST_F(BonusReactionsTest, ABushWorkerFinishesAtTheThirdUseOfItsBonusAndAgainAtEveryLaterUse) {
  BuildWith(std::string(R"(, {"name": "Bush", "components": [{"type": "LevelObject", "currentStateName": "Idle", )") + kBonusReactionsStates +
            R"(}, {"type": "BushWorker", "numInQueue": 3, "tavessaBonus": "bonuses/Feather"}]})");
  world->Frames(1);
  // Uses 1 and 2 leave the bush Idle, use 3 finishes it. Putting it back to Idle before each use
  // proves that the fourth sets Finish anew, and the final count of 4 shows that the counter does
  // not start over at 3.
  for (const char* expected : {"Idle", "Idle", "Finish", "Finish"}) {
    Object("Bush")->SetCurrentStateName("Idle");
    BonusNamed("Feather")->Activate();
    EXPECT_EQ(State("Bush"), expected);
    Seconds(0.6f);  // the feather runs out before the next use
  }
  EXPECT_EQ(Component<Level::Scripting::BushWorker>("Bush")->BonusUsedCount(), 4);
}

TEST_F(BonusReactionsTest, AContainerControllerRecreatesOnlyTheContainerThatWasDestroyedAndResetsTheOthers) {
  const std::string jar = std::string(R"("components": [{"type": "LevelObject", "currentStateName": "Full", )") + kBonusReactionsStates + "}]}";
  BuildWith(R"(, {"id": "jar1", "name": "Jar 1", )" + jar + R"(, {"id": "jar2", "name": "Jar 2", "position": [2, 0], )" + jar +
            R"(, {"id": "jar3", "name": "Jar 3", "position": [4, 0], )" + jar + R"(, {"name": "Keeper", "components": [
              {"type": "ContainerController", "bonus": "bonuses/Sand", "initialState": "Full",
               "containers": ["#jar1", "#jar2", "#jar3"]}]})");
  // Jars 1 and 3 are moved away from Full first, so finding them Full later proves a reset and not
  // an untouched state.
  for (const char* name : {"Jar 1", "Jar 3"}) Object(name)->SetCurrentStateName("Empty");
  world->world.Destroy(world->Object("Jar 2"));
  world->Frames(1);
  ASSERT_EQ(world->world.Find("Jar 2"), nullptr);  // only its hidden copy is left
  BonusNamed("Sand")->Activate();
  world->Frames(1);
  EXPECT_EQ(State("Jar 1"), "Full");
  EXPECT_EQ(State("Jar 3"), "Full");
  engine::SceneObject* remade = world->world.Find("Jar 2");
  ASSERT_NE(remade, nullptr);
  EXPECT_EQ(remade->GetTransform().Position().x, 2.0f);
  EXPECT_EQ(remade->GetComponent<Vantor::Game::LevelObject::LevelObject>()->CurrentStateName(), "Full");
  // Only the destroyed one was made again: one active copy of each jar.
  for (const char* name : {"Jar 1", "Jar 2", "Jar 3"}) {
    int active = 0;
    for (auto* levelObject : world->world.FindObjectsOfType<Vantor::Game::LevelObject::LevelObject>()) {
      // Had the surviving jars been made again too, Jar 1 and Jar 3 would count 2 here.
      active += levelObject->GetSceneObject().Name() == name ? 1 : 0;
    }
    EXPECT_EQ(active, 1) << name;
  }
}

}  // namespace
