/*
 * Checks what a correct content folder turns into, first as a live scene and then as a bare
 * database. The SceneLoadingTest cases share a fixture that loads "Level 1" anew for each test,
 * then look objects up by name and compare hierarchy, fields, references and template copies with
 * the values written in the files. The ContentDatabaseTest cases need no world, so they load a
 * ContentDatabase directly. References to assets are compared as pointers, because a field must
 * hold the very object that the database returns for that id.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/ContentTestTypes.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace contenttest {
namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::SceneObject;

class SceneLoadingTest : public ::testing::Test {
 protected:
  // The database is checked first, since a scene takes its assets and templates from it; a fault
  // there is then reported as such and not as a failed scene load. Either failure keeps the test
  // body from running.
  void SetUp() override {
    ASSERT_TRUE(content.database.Errors().Empty()) << content.database.Errors().Text();
    ASSERT_TRUE(content.world.LoadSceneNow("Level 1")) << content.loader.LastErrors().Text();
  }
  LoadedContent content{FixtureContent("valid")};
};

TEST_F(SceneLoadingTest, BuildsTheHierarchyWithPlacementTagsAndActiveFlags) {
  SceneObject* base = content.Object("Base");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->Tag(), "Main Base");
  EXPECT_EQ(base->GetTransform().LocalPosition(), engine::Vector3(1, 2, 0));
  EXPECT_FLOAT_EQ(base->GetTransform().LocalRotation(), 45.0f);
  EXPECT_EQ(base->GetTransform().LocalScale(), engine::Vector3(2, 2, 1));
  // The count is asserted, not just expected, because the next line follows the child's pointer at
  // once.
  ASSERT_EQ(base->GetTransform().ChildCount(), 1);
  SceneObject& door = base->GetTransform().GetChild(0)->GetSceneObject();
  EXPECT_EQ(door.Name(), "Door");
  EXPECT_FALSE(door.ActiveSelf());
  EXPECT_EQ(door.GetTransform().LocalPosition(), engine::Vector3(0, 1, 0));

  std::vector<std::string> roots;
  for (SceneObject* root : content.world.ActiveScene().Roots()) roots.push_back(root->Name());
  // Comparing the whole list fixes the order of the roots as well as their names. Door does not
  // appear, being a child of Base.
  EXPECT_EQ(roots, (std::vector<std::string>{"Base", "Gate", "Worker", "Second", "Squad"}));
  EXPECT_EQ(content.world.ActiveScene().Name(), "Level 1");
}

TEST_F(SceneLoadingTest, ReadsFieldsOfEveryKind) {
  auto* probe = content.Object("Base")->GetComponent<ContentProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 3);
  EXPECT_FLOAT_EQ(probe->speed, 1.5f);
  EXPECT_DOUBLE_EQ(probe->ratio, 0.25);
  EXPECT_EQ(probe->title, "main");
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->mode, ProbeMode::Working);
  EXPECT_EQ(probe->offset, engine::Vector2(1, 2));
  EXPECT_EQ(probe->point, engine::Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(probe->tint.r, 1.0f);
  EXPECT_FLOAT_EQ(probe->tint.g, 0.0f);
  // The alpha was written as one of 256 steps: 128 / 255 is about 0.502, not exactly one half.
  EXPECT_NEAR(probe->tint.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(probe->costs.size(), 1u);
  // The record's reference must lead to the shared asset, so the address is compared and not the
  // contents.
  EXPECT_EQ(probe->costs[0].resource, content.database.Find<ProbeResource>("resources/Wood"));
  EXPECT_EQ(probe->costs[0].amount, 2);
  EXPECT_EQ(probe->task, content.database.Find<ProbeTask>("tasks/Build"));
  EXPECT_EQ(probe->spawn, content.database.FindTemplate("units/Worker"));
  EXPECT_EQ(probe->title, "main");

  auto* gateProbe = content.Object("Gate")->GetComponent<ContentProbe>();
  EXPECT_EQ(gateProbe->mode, ProbeMode::Done);  // written as a number
  EXPECT_EQ(gateProbe->title, "untitled");      // optional fields keep their defaults
}

// Base refers to Gate and Gate refers back to Base, so whichever object is built first points to
// one that does not exist yet. References can therefore be resolved only after the objects have
// been created.
TEST_F(SceneLoadingTest, ResolvesObjectAndComponentReferencesInAnyOrder) {
  SceneObject* base = content.Object("Base");
  SceneObject* gate = content.Object("Gate");
  auto* probe = base->GetComponent<ContentProbe>();
  EXPECT_EQ(probe->target.Get(), gate);
  EXPECT_EQ(probe->body.Get(), gate->GetComponent<BoxCollider2D>());
  EXPECT_EQ(probe->partner.Get(), gate->GetComponent<ContentProbe>());
  ASSERT_EQ(probe->waypoints.size(), 3u);
  EXPECT_EQ(probe->waypoints[0].Get(), gate);
  EXPECT_EQ(probe->waypoints[1].Get(), base);
  // A waypoint may be empty and still keeps its place in the list, so the size stays 3.
  EXPECT_FALSE(probe->waypoints[2]);
  EXPECT_EQ(gate->GetComponent<ContentProbe>()->target.Get(), base);
}

// Engine components are filled from content in the same way as the test types, but are checked
// through their getters.
TEST_F(SceneLoadingTest, SetsEngineComponentFields) {
  SceneObject& door = content.Object("Base")->GetTransform().GetChild(0)->GetSceneObject();
  auto* box = door.GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Size(), engine::Vector2(2, 3));
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_EQ(box->Offset(), engine::Vector2(0.5f, 0));
  SceneObject* gate = content.Object("Gate");
  EXPECT_FALSE(gate->GetComponent<BoxCollider2D>()->Enabled());
  EXPECT_FLOAT_EQ(gate->GetComponent<CircleCollider2D>()->Radius(), 2.0f);
}

TEST_F(SceneLoadingTest, HooksRunOnlyOnceTheWholeSceneIsBuilt) {
  // Base's probe refers to the gate, written after it in the file.
  auto* probe = content.Object("Base")->GetComponent<ContentProbe>();
  // Exactly 1 means that the hook ran, and that building the scene did not run it again.
  EXPECT_EQ(probe->createdCount, 1);
  // These flags were stored inside OnCreated. Looking at the references now would prove nothing,
  // since they could have been set after the hook had run.
  EXPECT_TRUE(probe->targetSetWhenCreated);
  EXPECT_TRUE(probe->partnerSetWhenCreated);
  EXPECT_TRUE(probe->Live());
}

TEST_F(SceneLoadingTest, TemplateCopiesHaveTheirOwnInternalReferencesAndOverrides) {
  SceneObject* first = content.Object("Worker");
  SceneObject* second = content.Object("Second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetTransform().LocalPosition(), engine::Vector3(5, 0, 1));  // the copy's [x, y] keeps z
  EXPECT_EQ(second->Tag(), "Light");
  // "Worker" and "Second" come from the same template, but only the first overrides its hat. The
  // second must keep the name "Hat" and the size (1, 1), which shows that an override changes one
  // copy and not the template.
  SceneObject& firstHat = first->GetTransform().GetChild(0)->GetSceneObject();
  SceneObject& secondHat = second->GetTransform().GetChild(0)->GetSceneObject();
  EXPECT_EQ(firstHat.Name(), "Big Hat");
  EXPECT_EQ(secondHat.Name(), "Hat");
  EXPECT_EQ(firstHat.GetComponent<BoxCollider2D>()->Size(), engine::Vector2(4, 4));
  EXPECT_EQ(secondHat.GetComponent<BoxCollider2D>()->Size(), engine::Vector2(1, 1));

  auto* firstProbe = first->GetComponent<ContentProbe>();
  auto* secondProbe = second->GetComponent<ContentProbe>();
  EXPECT_EQ(firstProbe->target.Get(), &firstHat);
  EXPECT_EQ(firstProbe->body.Get(), firstHat.GetComponent<BoxCollider2D>());
  // Each probe must find the hat of its own copy. With one shared target, this check or the one
  // for the first probe would fail.
  EXPECT_EQ(secondProbe->target.Get(), &secondHat);
  // An override is read in the scene's scope.
  EXPECT_EQ(firstProbe->partner.Get(), content.Object("Gate")->GetComponent<ContentProbe>());
  // The partner comes from the override on the first copy, so the second has none.
  EXPECT_FALSE(secondProbe->partner);
  EXPECT_EQ(firstProbe->count, 7);
}

// Squad contains a copy of another template, so an override has to pass through two levels. The
// leader's count becomes 9 where a plain worker has 7, while its target still leads to the hat
// inside its own copy.
TEST_F(SceneLoadingTest, NestedTemplateCopiesTakeOverridesThroughTheirIds) {
  SceneObject* squad = content.Object("Squad");
  ASSERT_NE(squad, nullptr);
  SceneObject* leader = squad->FindChild("Leader");
  SceneObject* flag = squad->FindChild("Flag");
  ASSERT_NE(leader, nullptr);
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(leader->GetComponent<ContentProbe>()->count, 9);
  // Flag and Leader are both inside Squad, so this reference crosses from one child to a nested
  // copy and must reach the copied leader, not a worker elsewhere in the scene.
  EXPECT_EQ(flag->GetComponent<ContentProbe>()->target.Get(), leader);
  EXPECT_EQ(flag->GetComponent<ContentProbe>()->partner.Get(), leader->GetComponent<ContentProbe>());
  EXPECT_EQ(leader->GetComponent<ContentProbe>()->target.Get(), leader->FindChild("Hat"));
}

// Loading another scene must remove the old objects, even when the new one has none. A name that
// the project does not list makes the load return false.
TEST_F(SceneLoadingTest, ASceneSwitchReplacesTheObjects) {
  ASSERT_TRUE(content.world.LoadSceneNow("Empty"));
  EXPECT_EQ(content.Object("Base"), nullptr);
  EXPECT_TRUE(content.world.ActiveScene().Roots().empty());
  EXPECT_FALSE(content.world.LoadSceneNow("Level 9"));
}

// The task refers to resources and to a trigger by id, wherever these are defined, so the pointers
// can be filled in only once the assets exist.
TEST(ContentDatabaseTest, LoadsAssetsWithReferencesInAnyOrder) {
  engine::ContentDatabase database;
  ASSERT_TRUE(database.Load(FixtureContent("valid"))) << database.Errors().Text();
  auto* task = database.Find<ProbeTask>("tasks/Build");
  auto* wood = database.Find<ProbeResource>("resources/Wood");
  auto* stone = database.Find<ProbeResource>("resources/Stone");
  ASSERT_NE(task, nullptr);
  ASSERT_NE(wood, nullptr);
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(task->resource, wood);
  EXPECT_FLOAT_EQ(task->time, 2.5f);
  ASSERT_EQ(task->costs.size(), 2u);
  EXPECT_EQ(task->costs[1].resource, stone);
  EXPECT_EQ(wood->limit, 50);
  EXPECT_EQ(wood->Name(), "Wood");
  EXPECT_EQ(stone->Name(), "Stone");  // the last part of the id
  EXPECT_EQ(stone->Id(), "resources/Stone");
  // A field of a base asset type holds an asset of a derived type.
  ASSERT_NE(task->trigger, nullptr);
  // Needed() is virtual and returns the derived type's count, so the 2 shows that a
  // ProbeCountTrigger was created behind the base pointer and that its own field was read.
  EXPECT_EQ(task->trigger->Needed(), 2);
  EXPECT_EQ(task->trigger->label, "two");
  EXPECT_EQ(task->trigger->Name(), "Two done");
  // The id exists but belongs to a ProbeResource. Find checks the type and gives null rather than
  // a pointer of the wrong type, so a null result does not prove that the id is unknown.
  EXPECT_EQ(database.Find<ProbeTask>("resources/Wood"), nullptr);
  EXPECT_EQ(database.FindAsset("resources/Nothing"), nullptr);
}

// Scene names and sorting layers are compared as whole lists, so their order counts too. A scene's
// file is kept as a path relative to the content folder.
TEST(ContentDatabaseTest, ReadsTheProject) {
  engine::ContentDatabase database;
  ASSERT_TRUE(database.Load(FixtureContent("valid"))) << database.Errors().Text();
  const engine::Project& project = database.GetProject();
  EXPECT_EQ(project.SceneNames(), (std::vector<std::string>{"Level 1", "Empty"}));
  EXPECT_EQ(project.FindScene("Level 1")->file, "scenes/Level1.json");
  EXPECT_EQ(project.SortingLayers(), (std::vector<std::string>{"Default", "Ground", "Units"}));
  EXPECT_TRUE(project.IsTag("Main Base"));
  EXPECT_TRUE(project.IsTag("Untagged"));
  EXPECT_FALSE(project.IsTag("Player"));
  EXPECT_EQ(database.Templates().size(), 2u);
}

}  // namespace
}  // namespace contenttest
