/*
 * Checks point queries, trigger callbacks and the transform hierarchy in small worlds built in
 * code. Contacts are updated by World::Step, so the trigger test moves an object, steps, and then
 * reads what the ContactLog on each side recorded. Point queries need no step: they see moved,
 * disabled and deactivated colliders at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

using namespace engine;

// Records the name of the other object, so the logs of two objects show both sides of one contact
// in the order the calls came.
class ContactLog : public Behaviour {
 public:
  std::vector<std::string> events;
  void OnTriggerEnter(Collider2D& other) override { events.push_back("enter " + other.GetSceneObject().Name()); }
  void OnTriggerExit(Collider2D& other) override { events.push_back("exit " + other.GetSceneObject().Name()); }
};

// The circle spans x from 1 to 3. The box, scaled by 4, spans x from -2 to 2 and y from -0.5 to
// 0.5. The quarter turn takes a polygon point (x, y) to (-y, x), so the L lies in x from -3 to 0
// and y from 0 to 3.
TEST(Physics2DTest, OverlapPointAllInRegistrationOrderAndHonoursShapesAndTransforms) {
  World world;
  SceneObject* circleObject = world.CreateObject("circle");
  circleObject->GetTransform().SetLocalPosition({2.0f, 0.0f});
  circleObject->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
  SceneObject* boxObject = world.CreateObject("box");
  boxObject->GetTransform().SetLocalScale({4.0f, 1.0f, 1.0f});
  auto* box = boxObject->AddComponent<BoxCollider2D>();
  box->SetSize({1.0f, 1.0f});
  SceneObject* polygonObject = world.CreateObject("polygon");
  polygonObject->GetTransform().SetLocalRotation(90.0f);
  // An L shape: concave.
  polygonObject->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});

  auto names = [](const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (auto* c : found) out.push_back(c->GetSceneObject().Name());
    return out;
  };
  EXPECT_EQ(names(Physics2D::OverlapPointAll({1.5f, 0.2f})), (std::vector<std::string>{"circle", "box"}));
  EXPECT_EQ(names(Physics2D::OverlapPointAll({-0.5f, 0.2f})), (std::vector<std::string>{"box", "polygon"}));
  // Turned back, this point is (2, 2) in the polygon's own space: inside the L's bounds but
  // outside both of its arms.
  EXPECT_EQ(names(Physics2D::OverlapPointAll({-2.0f, 2.0f})), (std::vector<std::string>{}));  // the L's notch
  EXPECT_EQ(names(Physics2D::OverlapPointAll({-0.5f, 2.5f})), (std::vector<std::string>{"polygon"}));
  box->SetEnabled(false);
  EXPECT_EQ(names(Physics2D::OverlapPointAll({1.5f, 0.2f})), (std::vector<std::string>{"circle"}));
  // Deactivating the whole object must hide its collider just as disabling the component did for
  // the box.
  circleObject->SetActive(false);
  EXPECT_TRUE(Physics2D::OverlapPointAll({1.5f, 0.2f}).empty());
}

TEST(Physics2DTest, TriggerZonesReportEnterAndExitAndDisablingEndsContacts) {
  World world;
  SceneObject* zone = world.CreateObject("zone");
  auto* zoneCollider = zone->AddComponent<BoxCollider2D>();
  zoneCollider->SetSize({2.0f, 2.0f});
  zoneCollider->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  SceneObject* unit = world.CreateObject("unit");
  unit->GetTransform().SetLocalPosition({5.0f, 0.0f});
  unit->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  auto* unitLog = unit->AddComponent<ContactLog>();

  world.Step();
  EXPECT_TRUE(zoneLog->events.empty());
  unit->GetTransform().SetLocalPosition({0.5f, 0.0f});
  world.Step();
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter unit"}));
  EXPECT_EQ(unitLog->events, (std::vector<std::string>{"enter zone"}));
  // The objects still overlap, and a lasting contact must not report a second enter.
  world.Step();
  EXPECT_EQ(zoneLog->events.size(), 1u);
  unit->GetTransform().SetLocalPosition({5.0f, 0.0f});
  world.Step();
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter unit", "exit unit"}));

  unit->GetTransform().SetLocalPosition({0.0f, 0.0f});
  world.Step();
  // The exit arrives during SetEnabled itself, with no step in between, while the new enter after
  // enabling needs a step.
  zoneCollider->SetEnabled(false);
  EXPECT_EQ(unitLog->events.back(), "exit zone");
  EXPECT_EQ(world.GetPhysics().ContactCount(), 0);
  zoneCollider->SetEnabled(true);
  world.Step();
  EXPECT_EQ(unitLog->events.back(), "enter zone");
  // From here only the zone's log is read, because unitLog belongs to the destroyed object.
  world.Destroy(unit);
  world.Step();
  EXPECT_EQ(zoneLog->events.back(), "exit unit");
  EXPECT_EQ(world.GetPhysics().ContactCount(), 0);
}

TEST(Physics2DTest, TransformHierarchyComposesPlacement) {
  World world;
  SceneObject* parent = world.CreateObject("parent");
  parent->GetTransform().SetLocalPosition({10.0f, 0.0f});
  parent->GetTransform().SetLocalRotation(90.0f);
  parent->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
  SceneObject* child = world.CreateObject("child", parent);
  child->GetTransform().SetLocalPosition({1.0f, 0.0f});
  // The child's (1, 0) is doubled to (2, 0), turned to (0, 2) and moved by the parent to (10, 2).
  Vector3 p = child->GetTransform().Position();
  EXPECT_NEAR(p.x, 10.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  // Clears the flag first, so that a true value below can only come from the parent's move.
  child->GetTransform().SetHasChanged(false);
  parent->GetTransform().SetLocalPosition({0.0f, 0.0f});
  EXPECT_TRUE(child->GetTransform().HasChanged());
  // With true the world position is kept: (0, 2) stays, where the bare local position would give
  // (1, 0).
  child->GetTransform().SetParent(nullptr, true);
  p = child->GetTransform().Position();
  EXPECT_NEAR(p.x, 0.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  EXPECT_EQ(child->GetScene(), &world.ActiveScene());
}

}  // namespace
