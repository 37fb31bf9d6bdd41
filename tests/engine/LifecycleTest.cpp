/*
 * Drives a World one Step at a time and checks which lifecycle hooks its behaviours receive, and
 * in what order. Recorder components append labelled lines to a vector that each test reaches
 * through g_log, and the test compares that vector with the full expected sequence. Hooks caused
 * by adding, enabling or activating run inside the call itself, while frames, destruction and
 * scene switches wait for Step. Many tests clear the log after setup, so that only the hooks under
 * test remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

namespace {

using engine::Behaviour;
using engine::SceneObject;
using engine::World;

// Behaviours are constructed inside AddComponent and have no link to the fixture, so they find the
// current test's vector through this global. It is null outside a running test.
std::vector<std::string>* g_log = nullptr;

// Writes every hook it receives into the shared log, prefixed with its label.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string label = "r") : _label(std::move(label)) {}
  void OnCreated() override { Write("created"); }
  void OnEnabled() override { Write("enabled"); }
  void OnFirstFrame() override { Write("first"); }
  void OnFrame() override { Write("frame"); }
  void OnDisabled() override { Write("disabled"); }
  void OnDestroyed() override { Write("destroyed"); }

 private:
  void Write(const char* hook) {
    // Hooks that arrive while no test log is set are dropped.
    if (g_log) g_log->push_back(_label + ":" + hook);
  }
  std::string _label;
};

// Logs its bare label once a frame, so the log shows nothing but the order of updates. It writes
// without a null check and therefore needs the fixture's log in place.
class Ordered : public Behaviour {
 public:
  Ordered(std::string label, int order) : _label(std::move(label)), _order(order) {}
  int UpdateOrder() const override { return _order; }
  void OnFrame() override { g_log->push_back(_label); }

 private:
  std::string _label;
  int _order;
};

class Thrower : public Behaviour {
 public:
  void OnFrame() override { throw std::runtime_error("boom"); }
};

// GoogleTest builds a new fixture for each test, so every log starts empty. Each World is a local
// of the test body and is gone before TearDown clears the pointer, so hooks fired by its
// destruction still have a vector to write to.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
};

TEST_F(LifecycleTest, HooksRunInOrderOfLife) {
  World world;
  SceneObject* object = world.CreateObject("a");
  object->AddComponent<Recorder>("a");
  EXPECT_EQ(log, (std::vector<std::string>{"a:created", "a:enabled"}));  // synchronous inside AddComponent
  world.Step();
  world.Step();
  // Toggling activity runs the disabled and enabled hooks at once, but "first" does not come
  // again: it belongs to the behaviour's life, not to each activation.
  object->SetActive(false);
  object->SetActive(true);
  world.Step();
  world.Destroy(object);
  EXPECT_EQ(log.back(), "a:frame");  // destruction waits for the end of the frame
  // Once its destruction is asked for, a behaviour gets no more frames.
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:created", "a:enabled", "a:first", "a:frame", "a:frame", "a:disabled",
                                           "a:enabled", "a:frame", "a:disabled", "a:destroyed"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeCreated) {
  World world;
  SceneObject* object = world.CreateObject("a");
  // Deactivated before the component is added, so even "created" is held back, and a Step does not
  // release it.
  object->SetActive(false);
  object->AddComponent<Recorder>("a");
  EXPECT_TRUE(log.empty());
  world.Step();
  EXPECT_TRUE(log.empty());
  object->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a:created", "a:enabled"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButNotEnabled) {
  World world;
  SceneObject* object = world.CreateObject("a");
  {
    // Without the scope, AddComponent would run "created" and "enabled" before SetEnabled(false)
    // could take effect. The scope holds the hooks until its closing brace, when the behaviour is
    // already disabled.
    World::BuildScope scope(world);
    object->AddComponent<Recorder>("a")->SetEnabled(false);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"a:created"}));
  world.Step();
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(LifecycleTest, BuildScopeRunsHooksOnlyWhenTheCopyIsWhole) {
  World world;
  {
    World::BuildScope scope(world);
    SceneObject* parent = world.CreateObject("parent");
    parent->AddComponent<Recorder>("p");
    SceneObject* child = world.CreateObject("child", parent);
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(log.empty());
  }
  // Closing the scope finishes both hooks of the parent's component before starting on the
  // child's.
  EXPECT_EQ(log, (std::vector<std::string>{"p:created", "p:enabled", "c:created", "c:enabled"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesEverythingBelow) {
  World world;
  SceneObject* parent = world.CreateObject("parent");
  SceneObject* child = world.CreateObject("child", parent);
  child->AddComponent<Recorder>("c");
  log.clear();
  parent->SetActive(false);
  // The child's own flag stays true; it is inactive only through its parent, so reactivating the
  // parent is enough to bring it back.
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"c:disabled"}));
  world.Step();
  EXPECT_EQ(log.size(), 1u);  // no frames while inactive
}

TEST_F(LifecycleTest, DestroyingAParentDisablesAllBeforeDestroyingAny) {
  World world;
  SceneObject* parent = world.CreateObject("parent");
  parent->AddComponent<Recorder>("p");
  world.CreateObject("child", parent)->AddComponent<Recorder>("c");
  world.Step();
  log.clear();
  world.Destroy(parent);
  world.Step();
  // Two passes over the subtree: every component is disabled before the first is destroyed, so an
  // OnDisabled hook can still reach its neighbours. Neither gets a frame in this Step, as
  // destruction was already requested.
  EXPECT_EQ(log, (std::vector<std::string>{"p:disabled", "c:disabled", "p:destroyed", "c:destroyed"}));
  EXPECT_TRUE(world.Objects().empty());
}

TEST_F(LifecycleTest, RefGoesFalseOnlyAfterDeferredDestruction) {
  World world;
  SceneObject* object = world.CreateObject("a");
  auto* recorder = object->AddComponent<Recorder>("a");
  engine::Ref<SceneObject> objectRef(object);
  engine::Ref<Recorder> componentRef(recorder);
  world.Destroy(object);
  // Destroy only marks the object. Both references stay usable until the end of the next Step, and
  // then turn false together, although only the object was named in the request.
  EXPECT_TRUE(objectRef);
  EXPECT_TRUE(componentRef);
  EXPECT_TRUE(objectRef->DestroyRequested());
  world.Step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_TRUE(objectRef == nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  World world;
  SceneObject* object = world.CreateObject("a");
  auto* first = object->AddComponent<Recorder>("x");
  object->AddComponent<Recorder>("y");
  log.clear();
  world.Destroy(first);
  // The component leaves lookups as soon as its destruction is requested, while the component
  // itself lives on until the end of the frame.
  EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
  world.Step();
  // "x" never had a frame, so it gets no "first" either, but it was enabled and is therefore
  // disabled before it is destroyed.
  EXPECT_EQ(log, (std::vector<std::string>{"y:first", "y:frame", "x:disabled", "x:destroyed"}));
  EXPECT_EQ(object->Components().size(), 1u);
}

TEST_F(LifecycleTest, UpdateOrderThenCreationOrder) {
  World world;
  SceneObject* object = world.CreateObject("a");
  object->AddComponent<Ordered>("late", 10);
  object->AddComponent<Ordered>("first", -5);
  object->AddComponent<Ordered>("plain1", 0);
  world.CreateObject("b")->AddComponent<Ordered>("plain2", 0);
  world.Step();
  // Lower orders run first: -5, then 0, then 10. The two zeros keep their creation order even
  // though they sit on different objects.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "plain1", "plain2", "late"}));
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  World world;
  world.CreateObject("faulty")->AddComponent<Thrower>();
  world.CreateObject("fine")->AddComponent<Recorder>("f");
  // The error count outlives a single World, so the test compares against a starting value rather
  // than zero.
  int errors = engine::Log::ErrorCount();
  world.Step();
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
  EXPECT_NE(engine::Log::LastError().find("faulty"), std::string::npos);
  EXPECT_EQ(log.back(), "f:frame");
}

TEST_F(LifecycleTest, SceneSwitchTearsDownSceneObjectsButKeepsSurvivors) {
  World world;
  SceneObject* stays = world.CreateObject("stays");
  stays->AddComponent<Recorder>("s");
  stays->SetSurviveSceneLoads();
  SceneObject* goes = world.CreateObject("goes");
  goes->AddComponent<Recorder>("g");
  world.CreateObject("child", goes)->AddComponent<Recorder>("c");
  engine::Ref<SceneObject> staysRef(stays);
  world.Step();
  log.clear();
  // The switch is only queued here. The next Step still gives all three behaviours a frame and
  // then tears down the old scene, disabling "g" and "c" before destroying either.
  world.LoadScene("Next");
  EXPECT_TRUE(world.SceneSwitchPending());
  world.Step();
  EXPECT_EQ(world.ActiveScene().Name(), "Next");
  EXPECT_TRUE(staysRef);
  EXPECT_EQ(world.Objects().size(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"s:frame", "g:frame", "c:frame", "g:disabled", "c:disabled",
                                           "g:destroyed", "c:destroyed"}));
  log.clear();
  // Unlike a scene switch, Shutdown also takes the survivor, and does so at once, without a Step.
  world.Shutdown();
  EXPECT_EQ(log, (std::vector<std::string>{"s:disabled", "s:destroyed"}));
}

TEST_F(LifecycleTest, LookupsByClassTagNameAndHierarchy) {
  World world;
  SceneObject* root = world.CreateObject("root");
  SceneObject* child = world.CreateObject("child", root);
  SceneObject* grandchild = world.CreateObject("grandchild", child);
  grandchild->SetTag("Unit");
  auto* deep = grandchild->AddComponent<Recorder>("d");
  child->SetTag("Unit");
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), deep);
  // The search begins at the object itself, and asking for the base class finds the derived
  // Recorder.
  EXPECT_EQ(grandchild->GetComponentInParent<Behaviour>(), deep);
  EXPECT_EQ(root->FindChild("grandchild"), grandchild);
  // The grandchild was tagged first, yet the child comes first in the result, so the order does
  // not follow the tagging.
  EXPECT_EQ(world.FindObjectsWithTag("Unit"), (std::vector<SceneObject*>{child, grandchild}));
  EXPECT_EQ(world.Find("child"), child);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), deep);
  // Deactivating the middle object hides the grandchild too. Component lookups find it again when
  // passed true, which includes inactive objects.
  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(true), deep);
  EXPECT_TRUE(world.FindObjectsWithTag("Unit").empty());
}

TEST_F(LifecycleTest, InstanceIdsAreUnique) {
  World world;
  SceneObject* a = world.CreateObject("a");
  auto* c = a->AddComponent<Recorder>();
  SceneObject* b = world.CreateObject("b");
  EXPECT_NE(a->InstanceId(), b->InstanceId());
  // Objects and components draw their ids from one common space.
  EXPECT_NE(a->InstanceId(), c->InstanceId());
}

}  // namespace
