/*
 * Exercises a pool that hands out copies of template objects and takes them back for reuse.
 * Records are grouped by the prefab id that template and copy share. A request takes a free live
 * instance or copies one at once, and a request that had to copy also queues a spare. World steps
 * work off that queue, one spare per second of game time. The fixture replaces the copy function
 * with one that counts its calls, so the tests can tell a reused instance from a new one.
 */
#include "Vantor/Utils/Cache/PrefabsCache.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

using Vantor::Utils::Cache::CachablePrefab;
using Vantor::Utils::Cache::CachedObject;
using Vantor::Utils::Cache::PrefabsCache;

class PrefabsCacheTest : public ::testing::Test {
 protected:
  PrefabsCacheTest() {
    // A template copy as the content layer makes one: a whole new object, with no parent, carrying
    // the template's pool key.
    PrefabsCache::SetInstantiateFunction([this](const engine::SceneObject& original) {
      engine::SceneObject* copy = world.CreateObject(original.Name());
      copy->SetActive(original.ActiveSelf());
      copy->AddComponent<CachablePrefab>()->SetPrefabId(original.GetComponent<CachablePrefab>()->PrefabId());
      ++copies;
      return copy;
    });
  }
  // The copy function is static and captures this fixture, so it must be reset before the fixture
  // goes away. Otherwise a later copy would call into a destroyed object.
  ~PrefabsCacheTest() override { PrefabsCache::SetInstantiateFunction(nullptr); }

  // Templates sit inactive, out of play.
  CachablePrefab* MakeTemplate(const std::string& name, int prefabId) {
    engine::SceneObject* object = world.CreateObject(name);
    object->SetActive(false);
    auto* prefab = object->AddComponent<CachablePrefab>();
    prefab->SetPrefabId(prefabId);
    return prefab;
  }
  // Counts the records that can still be handed out. A record whose instance was destroyed stays
  // in the list with an empty reference, so the free flag alone would count too many.
  int FreeCount(int prefabId) const {
    int count = 0;
    for (const CachedObject& record : cache.CachedInstances(prefabId)) count += record.IsFree && record.CachedInstance;
    return count;
  }
  void StepSeconds(double seconds) {
    // Takes 60 steps as one second. Adding 0.5 before the cast rounds to the nearest step, so 0.9
    // seconds give 54 steps even if the product falls just below that.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) world.Step();
  }

  // The world has to be declared before the cache reference, because members are initialised in
  // this order and the singleton can only be reached while a world is playing.
  engine::World world;
  PrefabsCache& cache = *PrefabsCache::Instance();
  int copies = 0;
};

TEST_F(PrefabsCacheTest, AFirstRequestIsServedAtOnceAndASpareFollowsAtTheEndOfALaterFrame) {
  CachablePrefab* mark = MakeTemplate("Mark", 7);

  engine::SceneObject* instance = cache.GetCachedInstanceForPrefab(mark);

  ASSERT_NE(instance, nullptr);
  EXPECT_NE(instance, &mark->GetSceneObject());
  EXPECT_TRUE(instance->ActiveInHierarchy());
  EXPECT_EQ(instance->GetComponent<CachablePrefab>()->PrefabId(), 7);
  EXPECT_EQ(copies, 1);
  // The copy is already in use, so the pool has none free and queues a spare for a later step.
  EXPECT_EQ(cache.CacheQueue().size(), 1u);

  world.Step();

  EXPECT_EQ(copies, 2);
  EXPECT_TRUE(cache.CacheQueue().empty());
  EXPECT_EQ(FreeCount(7), 1);
  // The newest record is the spare, which waits inactive until it is requested.
  EXPECT_FALSE(cache.CachedInstances(7).back().CachedInstance->GetSceneObject().ActiveSelf());
}

TEST_F(PrefabsCacheTest, TwoRequestsInOneFrameAreBothServedAtOnceAndQueueOneSpare) {
  CachablePrefab* mark = MakeTemplate("Mark", 7);

  engine::SceneObject* first = cache.GetCachedInstanceForPrefab(mark);
  // No free instance exists yet, so this request copies as well, but the prefab already has its
  // place in the queue and gets no second one.
  engine::SceneObject* second = cache.GetCachedInstanceForPrefab(mark);

  EXPECT_NE(first, second);
  EXPECT_TRUE(first->ActiveInHierarchy());
  EXPECT_TRUE(second->ActiveInHierarchy());
  EXPECT_EQ(copies, 2);
  EXPECT_EQ(cache.CacheQueue().size(), 1u);
}

TEST_F(PrefabsCacheTest, AnInstanceHandedBackIsHandedOutAgain) {
  CachablePrefab* mark = MakeTemplate("Mark", 7);
  engine::SceneObject* instance = cache.GetCachedInstanceForPrefab(mark);

  cache.FreeCachedInstance(instance->GetComponent<CachablePrefab>());
  EXPECT_FALSE(instance->ActiveSelf());

  // The same pointer shows that the freed instance was taken and activated again instead of a new
  // copy being made.
  EXPECT_EQ(cache.GetCachedInstanceForPrefab(mark), instance);
  EXPECT_TRUE(instance->ActiveSelf());
}

TEST_F(PrefabsCacheTest, AnInstanceDestroyedElsewhereIsNeverHandedOutAgain) {
  CachablePrefab* mark = MakeTemplate("Mark", 7);
  // The Ref turns empty once the object is destroyed, which a plain pointer would not show.
  engine::Ref<engine::SceneObject> destroyed = cache.GetCachedInstanceForPrefab(mark);
  cache.FreeCachedInstance(destroyed->GetComponent<CachablePrefab>());
  world.Destroy(destroyed.Get());
  world.Step();  // also makes the queued spare
  ASSERT_FALSE(destroyed);

  std::set<engine::SceneObject*> handedOut;
  // The first request takes the spare and the other two make copies. With the dead record that
  // makes 1 + 1 + 2 = 4 records.
  for (int i = 0; i < 3; ++i) handedOut.insert(cache.GetCachedInstanceForPrefab(mark));

  EXPECT_EQ(handedOut.size(), 3u);
  for (engine::SceneObject* object : handedOut) EXPECT_TRUE(object->ActiveInHierarchy());
  EXPECT_EQ(cache.CachedInstances(7).size(), 4u);  // the dead record stays and is skipped
}

TEST_F(PrefabsCacheTest, AGivenParentKeepsTheInstancesLocalPlacement) {
  CachablePrefab* mark = MakeTemplate("Mark", 7);
  engine::SceneObject* panel = world.CreateObject("Panel");
  panel->GetTransform().SetLocalPosition({5.0f, 1.0f, 0.0f});
  engine::SceneObject* first = cache.GetCachedInstanceForPrefab(mark);
  first->GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
  cache.FreeCachedInstance(first->GetComponent<CachablePrefab>());

  // The local position must survive the move to the new parent: local x stays 1, and with the
  // panel at 5 the world x is 6. Keeping the world position instead would turn local x into -4.
  engine::SceneObject* again = cache.GetCachedInstanceForPrefab(mark, &panel->GetTransform());

  ASSERT_EQ(again, first);
  EXPECT_EQ(again->GetTransform().Parent(), &panel->GetTransform());
  EXPECT_FLOAT_EQ(again->GetTransform().LocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(again->GetTransform().Position().x, 6.0f);
  cache.FreeCachedInstance(again->GetComponent<CachablePrefab>());
  // Handing an instance back leaves it under its last parent.
  EXPECT_EQ(again->GetTransform().Parent(), &panel->GetTransform());
}

TEST_F(PrefabsCacheTest, SparesAreMadeOnePerSecondSmallestPriorityNumberFirst) {
  CachablePrefab* low = MakeTemplate("Low", 1);
  CachablePrefab* urgent = MakeTemplate("Urgent", 2);
  CachablePrefab* late = MakeTemplate("Late", 3);
  cache.CheckPrefabForCache(low, 5);
  cache.CheckPrefabForCache(urgent, 2);
  cache.CheckPrefabForCache(late, 9);
  // Asking again for a queued prefab adds no second entry, so the three prefabs end with three
  // copies in all.
  cache.CheckPrefabForCache(urgent, 1);  // already queued

  // The first spare needs no wait. Urgent goes before Low although it was queued later, because 2
  // is smaller than 5.
  world.Step();
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(FreeCount(2), 1);

  // 54 steps are short of the one second between spares. The 12 steps that follow bring it to 66
  // and let Low through.
  StepSeconds(0.9);
  EXPECT_EQ(copies, 1);
  StepSeconds(0.2);
  EXPECT_EQ(copies, 2);
  EXPECT_EQ(FreeCount(1), 1);

  StepSeconds(1.1);
  EXPECT_EQ(copies, 3);
  EXPECT_EQ(FreeCount(3), 1);
  EXPECT_TRUE(cache.CacheQueue().empty());
}

TEST_F(PrefabsCacheTest, PausedTimeHoldsBackgroundCreation) {
  CachablePrefab* a = MakeTemplate("A", 1);
  CachablePrefab* b = MakeTemplate("B", 2);
  cache.CheckPrefabForCache(a, 1);
  cache.CheckPrefabForCache(b, 1);
  world.Step();
  ASSERT_EQ(copies, 1);

  // The wait runs on scaled time, so 180 steps at scale 0 bring the second spare no closer. The
  // scale is global and has to be back at 1 for the wait to go on.
  engine::Time::SetTimeScale(0.0f);
  StepSeconds(3.0);
  EXPECT_EQ(copies, 1);
  engine::Time::SetTimeScale(1.0f);
  StepSeconds(1.1);
  EXPECT_EQ(copies, 2);
}

TEST_F(PrefabsCacheTest, PriorityZeroMakesTheSpareAtOnceAndAnExistingSpareIsEnough) {
  CachablePrefab* mark = MakeTemplate("Mark", 7);

  // Priority 0 copies inside the call, without a world step. The next two calls find that free
  // spare and neither copy nor queue, whatever their priority.
  cache.CheckPrefabForCache(mark, 0);
  cache.CheckPrefabForCache(mark, 0);
  cache.CheckPrefabForCache(mark, 1);

  EXPECT_EQ(copies, 1);
  EXPECT_EQ(FreeCount(7), 1);
  EXPECT_TRUE(cache.CacheQueue().empty());
  cache.CheckPrefabForCache(nullptr, 0);
  EXPECT_EQ(cache.GetCachedInstanceForPrefab(nullptr), nullptr);
}

TEST_F(PrefabsCacheTest, AnObjectThePoolNeverMadeIsAdoptedWhenHandedBack) {
  CachablePrefab* mark = MakeTemplate("Mark", 7);
  engine::SceneObject* stray = world.CreateObject("Stray");
  // Only the prefab id ties this object to the pool. Handing it back creates its record, so the
  // next request for id 7 gets it without a copy.
  stray->AddComponent<CachablePrefab>()->SetPrefabId(7);

  cache.FreeCachedInstance(stray->GetComponent<CachablePrefab>());

  EXPECT_FALSE(stray->ActiveSelf());
  EXPECT_EQ(cache.GetCachedInstanceForPrefab(mark), stray);
  EXPECT_EQ(copies, 0);
}

TEST_F(PrefabsCacheTest, ByDefaultCopiesAreTheEnginesTemplateCopies) {
  // Null brings back the default copy function. The counting one is then out of use, which is why
  // copies stays 0 at the end.
  PrefabsCache::SetInstantiateFunction(nullptr);
  CachablePrefab* mark = MakeTemplate("Mark", 7);
  mark->SetAuthoredInstanceId(3);
  engine::SceneObject* instance = cache.GetCachedInstanceForPrefab(mark);
  ASSERT_NE(instance, nullptr);
  EXPECT_NE(instance, &mark->GetSceneObject());
  EXPECT_EQ(instance->Name(), "Mark");
  EXPECT_TRUE(instance->ActiveSelf());
  ASSERT_NE(instance->GetComponent<CachablePrefab>(), nullptr);
  EXPECT_EQ(instance->GetComponent<CachablePrefab>()->PrefabId(), 7);
  EXPECT_EQ(instance->GetComponent<CachablePrefab>()->AuthoredInstanceId(), 3);
  EXPECT_EQ(copies, 0);
}

TEST_F(PrefabsCacheTest, TheCacheIsASceneSingleton) {
  EXPECT_EQ(PrefabsCache::Instance(), &cache);
  EXPECT_FALSE(cache.GetSceneObject().SurvivesSceneLoads());
}

}  // namespace
