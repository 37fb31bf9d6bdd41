/*
 * Checks how scene and application singletons are found, created, initialised and dropped. Access
 * first looks for an object already in the world and creates one only if there is none. Once a
 * scene singleton has gone with its scene, access gives null until a scene switch event arrives.
 * The managers count their Init calls in static counters, which shows that each instance is
 * initialised once by whichever path reaches it first. Apart from the tests for edit mode, a
 * playing world must exist before any access.
 */
#include "Vantor/Utils/Singleton/SceneSingleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"
#include "Vantor/Utils/Singleton/ApplicationSingleton.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Common::SceneManagement::SceneSwitcherEvent;
using Vantor::Common::SceneManagement::SceneSwitcherEventType;
using Vantor::Utils::Singleton::ApplicationSingleton;
using Vantor::Utils::Singleton::SceneSingleton;

class SceneManager : public SceneSingleton<SceneManager> {
 public:
  static inline int inits = 0;
  void Init() override { ++inits; }
};

class AppManager : public ApplicationSingleton<AppManager> {
 public:
  static inline int inits = 0;
  void Init() override { ++inits; }
};

// A manager whose concrete kind comes from the scene; never created on demand.
class AbstractManager : public SceneSingleton<AbstractManager> {
 public:
  void Init() override {}
  virtual int Kind() const = 0;
};

class SceneSingletonTest : public ::testing::Test {
 protected:
  // The counters are static and outlive each test, so they start again from 0 here.
  SceneSingletonTest() {
    SceneManager::inits = 0;
    AppManager::inits = 0;
  }

  SceneManager* PlaceManager(const std::string& name) {
    return world.CreateObject(name)->AddComponent<SceneManager>();
  }
  // Sends the event that ends the wait of a scene singleton whose scene was unloaded.
  void SwitchScenes() {
    EventManager::Instance()->DispatchEvent(SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingComplete, 1.0f));
  }

  engine::World world;
};

TEST_F(SceneSingletonTest, AccessCreatesAnObjectNamedAfterTheClassAndInitialisesItOnce) {
  SceneManager* first = SceneManager::Instance();
  SceneManager* second = SceneManager::Instance();

  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->GetSceneObject().Name(), engine::TypeNameOf<SceneManager>());
  EXPECT_FALSE(first->GetSceneObject().SurvivesSceneLoads());
  EXPECT_EQ(SceneManager::inits, 1);
}

TEST_F(SceneSingletonTest, AnObjectPlacedInTheSceneIsTheInstance) {
  SceneManager* placed = PlaceManager("Manager");

  EXPECT_EQ(SceneManager::Instance(), placed);
  EXPECT_EQ(SceneManager::inits, 1);
  // An object created on demand would carry the class name, so finding none proves that the placed
  // one was used.
  EXPECT_EQ(world.Find(engine::TypeNameOf<SceneManager>()), nullptr);
}

TEST_F(SceneSingletonTest, AManagerReachedBeforeItsOwnCreationHookIsInitialisedOnce) {
  SceneManager* placed = nullptr;
  {
    // While this scope is open, creation hooks are held back. Access finds the component anyway
    // and initialises it early, and the hook that runs after the scope must not call Init a second
    // time.
    engine::World::BuildScope build(world);
    placed = PlaceManager("Manager");
    EXPECT_EQ(SceneManager::Instance(), placed);  // found while the build holds its hooks back
    EXPECT_EQ(SceneManager::inits, 1);
  }
  world.Step();

  EXPECT_EQ(SceneManager::Instance(), placed);
  EXPECT_EQ(SceneManager::inits, 1);
}

TEST_F(SceneSingletonTest, ASecondObjectOfTheClassDestroysItsOwnSceneObject) {
  SceneManager* first = PlaceManager("First");
  engine::Ref<engine::SceneObject> second = &PlaceManager("Second")->GetSceneObject();
  // The destruction is complete only after a step. The second object never ran Init, so the
  // counter stays at 1.
  world.Step();

  EXPECT_FALSE(second);
  EXPECT_EQ(SceneManager::Instance(), first);
  EXPECT_EQ(SceneManager::inits, 1);
}

TEST_F(SceneSingletonTest, AfterItsSceneIsUnloadedThereIsNoneUntilTheNextSceneSwitchEvent) {
  EventManager::Instance();
  PlaceManager("Manager");
  ASSERT_TRUE(world.LoadSceneNow("Other"));

  // Asked twice, because the first access after the unload must not clear the state and let the
  // second one create an object in the middle of a scene change.
  EXPECT_EQ(SceneManager::Instance(), nullptr);
  EXPECT_EQ(SceneManager::Instance(), nullptr);
  EXPECT_EQ(world.Find(engine::TypeNameOf<SceneManager>()), nullptr);

  SwitchScenes();
  SceneManager* next = SceneManager::Instance();

  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetSceneObject().GetScene()->Name(), "Other");
  // One Init for the manager that went with the first scene and one for its successor.
  EXPECT_EQ(SceneManager::inits, 2);
}

TEST_F(SceneSingletonTest, OneSceneSwitchEventEndsTheWaitOfEveryDestroyedManager) {
  EventManager::Instance();
  SceneManager::Instance();
  world.LoadSceneNow("Second");
  SceneManager::Instance();  // none: waits
  SwitchScenes();
  // The second event finds no waiter. The listener count of 0 below confirms that the first one
  // removed it, so waiters do not pile up over many scene switches.
  SwitchScenes();  // the waiter left the bus with the first one

  EXPECT_NE(SceneManager::Instance(), nullptr);
  EXPECT_EQ(EventManager::Instance()->ListenerCount(typeid(SceneSwitcherEvent)), 0u);
}

TEST_F(SceneSingletonTest, AnApplicationSingletonSurvivesSceneLoads) {
  AppManager* manager = AppManager::Instance();
  ASSERT_TRUE(manager->GetSceneObject().SurvivesSceneLoads());

  world.LoadSceneNow("Other");
  world.Step();

  EXPECT_EQ(AppManager::Instance(), manager);
  EXPECT_EQ(AppManager::inits, 1);
}

TEST_F(SceneSingletonTest, AnAbstractManagerIsNeverCreatedOnDemand) {
  EXPECT_EQ(AbstractManager::Instance(), nullptr);
  // The failed access must not leave an empty scene object behind either.
  EXPECT_TRUE(world.Objects().empty());
}

TEST_F(SceneSingletonTest, ExistingInstanceNeverCreates) {
  // This call reports what is there without creating anything, so it gives null until Instance has
  // made the manager.
  EXPECT_EQ(SceneManager::ExistingInstance(), nullptr);
  SceneManager* manager = SceneManager::Instance();
  EXPECT_EQ(SceneManager::ExistingInstance(), manager);
}

TEST_F(SceneSingletonTest, AccessWithoutAPlayingWorldFails) {
  // The world object still exists here but no longer plays, and that is enough to make access
  // throw.
  world.Shutdown();
  try {
    SceneManager::Instance();
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    // The test pins the message letter by letter, including its spelling.
    EXPECT_STREQ(error.what(), "Trying to instantinate singleton in edit mode!");
  }
}

// Uses no fixture because it needs two worlds, one after the other. Managers destroyed with the
// first world must not leave their class waiting for a scene switch event, or access in the second
// world would give null.
TEST(SceneSingletonWorldsTest, EachRunOfTheGameStartsWithoutInstances) {
  SceneManager::inits = 0;
  {
    engine::World first;
    EventManager::Instance();
    SceneManager::Instance();
  }  // every manager is destroyed with its world
  engine::World second;

  EXPECT_NE(SceneManager::Instance(), nullptr);
  EXPECT_NE(EventManager::Instance(), nullptr);
  EXPECT_EQ(SceneManager::inits, 2);
}

TEST(SceneSingletonWorldsTest, NoWorldMeansEditMode) {
  EXPECT_THROW(SceneManager::Instance(), std::logic_error);
  // Without a world this call gives null, where Instance throws.
  EXPECT_EQ(SceneManager::ExistingInstance(), nullptr);
}

}  // namespace
