/*
 * Checks Instantiate on both of its sources, a template (by id or by reference) and a live object
 * of the scene. Each test starts with "Level 1" of the "valid" fixture loaded, copies something
 * and inspects the new tree next to its source. The main rule under test is where references lead:
 * those inside the copied tree must point into the copy, and those to objects outside it must stay
 * as they were. ContentProbe records in OnCreated what its references held, which shows whether
 * the copy was complete before its hooks ran.
 */
#include "engine/content/Instantiate.h"

#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/ContentTestTypes.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"

namespace contenttest {
namespace {

using engine::BoxCollider2D;
using engine::Instantiate;
using engine::SceneObject;
using engine::Vector3;

class InstantiateTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can use the scene's
  // objects without checking each lookup.
  void SetUp() override { ASSERT_TRUE(content.world.LoadSceneNow("Level 1")) << content.loader.LastErrors().Text(); }
  LoadedContent content{FixtureContent("valid")};
};

TEST_F(InstantiateTest, ATemplateCopyIsWholeBeforeItsHooksAndPointsToItsOwnObjects) {
  SceneObject* base = content.Object("Base");
  // The vector is a position in the world, not relative to the parent. Base is moved, turned by 45
  // degrees and scaled by 2, so a local (3, 4) would end up elsewhere; the conversion also
  // explains the tolerance.
  SceneObject* copy = Instantiate("units/Worker", base, Vector3(3, 4, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform().Parent(), &base->GetTransform());
  EXPECT_NEAR(copy->GetTransform().Position().x, 3.0f, 1e-5);
  EXPECT_NEAR(copy->GetTransform().Position().y, 4.0f, 1e-5);
  auto* probe = copy->GetComponent<ContentProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->createdCount, 1);  // hooks ran inside Instantiate
  EXPECT_TRUE(probe->targetSetWhenCreated);
  SceneObject* hat = copy->FindChild("Hat");
  EXPECT_EQ(probe->target.Get(), hat);
  EXPECT_EQ(probe->body.Get(), hat->GetComponent<BoxCollider2D>());
  EXPECT_NE(probe->target.Get(), content.Object("Hat"));  // not the scene's copy
  EXPECT_EQ(probe->count, 7);
}

TEST_F(InstantiateTest, ATemplateFieldCanBeInstantiatedWithoutAParent) {
  const engine::Template* spawn = content.Object("Base")->GetComponent<ContentProbe>()->spawn;
  ASSERT_NE(spawn, nullptr);
  SceneObject* copy = Instantiate(*spawn);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
  EXPECT_EQ(copy->GetScene(), &content.world.ActiveScene());
  // With no position given, the copy keeps the placement written in the template.
  EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3(0, 0, 1));
}

TEST_F(InstantiateTest, AnUnknownTemplateGivesNothing) {
  // Clears errors counted earlier, so that the 1 below belongs to this call alone.
  engine::Log::ResetCounters();
  EXPECT_EQ(Instantiate("units/Nobody"), nullptr);
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

TEST_F(InstantiateTest, ACopyOfALiveObjectRemapsInternalReferencesAndKeepsOutsideOnes) {
  SceneObject* worker = content.Object("Worker");
  SceneObject* gate = content.Object("Gate");
  auto* original = worker->GetComponent<ContentProbe>();
  original->count = 11;  // authored fields are copied as they are now
  // If this were copied, the hook would raise it to 41; a fresh start gives 1.
  original->createdCount = 40;

  SceneObject* copy = Instantiate(*worker);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, worker);
  EXPECT_EQ(copy->Name(), worker->Name());
  auto* probe = copy->GetComponent<ContentProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 11);
  EXPECT_EQ(probe->createdCount, 1);  // run-time state starts fresh
  EXPECT_TRUE(probe->targetSetWhenCreated);
  // The name "Big Hat" and the size (4, 4) come from overrides in the scene, so the copy must
  // follow the live object and not its template.
  SceneObject* hat = copy->FindChild("Big Hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_NE(hat, worker->FindChild("Big Hat"));
  EXPECT_EQ(probe->target.Get(), hat);
  EXPECT_EQ(probe->body.Get(), hat->GetComponent<BoxCollider2D>());
  EXPECT_EQ(hat->GetComponent<BoxCollider2D>()->Size(), engine::Vector2(4, 4));
  EXPECT_EQ(probe->partner.Get(), gate->GetComponent<ContentProbe>());  // outside the tree: unchanged
  EXPECT_EQ(copy->GetTransform().Position(), worker->GetTransform().Position());
}

TEST_F(InstantiateTest, ACopyKeepsDisabledBehavioursAndInactiveObjectsAsTheyAre) {
  SceneObject* base = content.Object("Base");
  // Only the position is replaced; the rotation of 45 degrees still comes from the original.
  SceneObject* copy = Instantiate(*base, nullptr, Vector3(-1, -1, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform().Position(), Vector3(-1, -1, 0));
  EXPECT_FLOAT_EQ(copy->GetTransform().LocalRotation(), 45.0f);
  SceneObject* door = copy->FindChild("Door");
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(door->ActiveSelf());
  auto* box = door->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_EQ(box->Size(), engine::Vector2(2, 3));
  auto* probe = copy->GetComponent<ContentProbe>();
  EXPECT_EQ(probe->costs.size(), 1u);
  EXPECT_EQ(probe->mode, ProbeMode::Working);
  EXPECT_EQ(probe->waypoints[1].Get(), copy);  // "#base" was the original itself

  SceneObject* gateCopy = Instantiate(*content.Object("Gate"));
  EXPECT_FALSE(gateCopy->GetComponent<BoxCollider2D>()->Enabled());
}

TEST_F(InstantiateTest, AnObjectCanBeCopiedUnderItself) {
  SceneObject* worker = content.Object("Second");
  // The copy must hold the tree as it was before the copy joined it. Were the new child included,
  // the copy would contain itself.
  SceneObject* copy = Instantiate(*worker, worker);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(worker->GetTransform().ChildCount(), 2);  // its hat and the copy
  EXPECT_EQ(copy->GetTransform().ChildCount(), 1);    // the copy's hat only
}

}  // namespace
}  // namespace contenttest
