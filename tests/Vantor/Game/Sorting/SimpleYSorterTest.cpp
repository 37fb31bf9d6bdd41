#include "Vantor/Game/Sorting/SimpleYSorter.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/sorting/SortingWorld.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Vantor::Game::Sorting::SimpleYSorter;

struct Unit {
  engine::SceneObject* object = nullptr;
  std::vector<engine::SpriteRenderer*> renderers;
  SimpleYSorter* sorter = nullptr;
};

// A unit at height y with three renderers on the default layer, the last two on a child; its sorter
// is set up before its creation hook runs, as a loaded scene would have it.
Unit MakeUnit(sortingtest::SortingWorld& scene, float y, engine::Vector3 sortingPoint = {}, bool invert = false,
              int ignored = -1) {
  Unit unit;
  engine::World::BuildScope build(scene.world);
  unit.object = scene.Object("unit", y);
  unit.renderers.push_back(scene.Renderer(*unit.object, "Default"));
  engine::SceneObject* body = scene.Object("body", 0, unit.object);
  unit.renderers.push_back(scene.Renderer(*body, "Default"));
  unit.renderers.push_back(scene.Renderer(*body, "Default"));
  unit.sorter = unit.object->AddComponent<SimpleYSorter>();
  unit.sorter->SetSortingLayer("LevelObjects");
  unit.sorter->SetSortingPoint(sortingPoint);
  unit.sorter->SetInvertOrder(invert);
  if (ignored >= 0) unit.sorter->SetIgnoreRenderers({engine::Ref<engine::Renderer>(unit.renderers[ignored])});
  return unit;
}

struct UnitCase {
  const char* what;
  float y;
  bool invert;
  std::vector<int> orders;
};

class SimpleYSorterOrderTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(SimpleYSorterOrderTest, OrdersFollowTheSortingPointsHeight) {
  sortingtest::SortingWorld scene;
  Unit unit = MakeUnit(scene, GetParam().y, {}, GetParam().invert);
  scene.Frames(1);
  EXPECT_EQ(sortingtest::SortingWorld::Orders(unit.renderers), GetParam().orders) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SimpleYSorterOrderTest,
                         ::testing::Values(UnitCase{"upwards", 1.234f, false, {-123, -122, -121}},
                                           UnitCase{"inverted", 1.234f, true, {-123, -124, -125}},
                                           UnitCase{"a half rounds to the even -12", 0.125f, false, {-12, -11, -10}},
                                           UnitCase{"a half rounds to the even -38", 0.375f, false, {-38, -37, -36}},
                                           UnitCase{"below the origin", -2.0f, false, {200, 201, 202}}));

TEST(SimpleYSorterTest, MovesEveryRendererOntoItsLayerButTheIgnoredOnes) {
  sortingtest::SortingWorld scene;
  Unit unit = MakeUnit(scene, 1.0f, {}, false, 1);
  unit.renderers[1]->SetSortingOrder(5);
  scene.Frames(1);

  EXPECT_EQ(unit.renderers[0]->SortingLayer(), "LevelObjects");
  EXPECT_EQ(unit.renderers[1]->SortingLayer(), "Default");
  EXPECT_EQ(unit.renderers[2]->SortingLayer(), "LevelObjects");
  // The ignored renderer keeps its order and still counts for the index of the next one.
  EXPECT_EQ(sortingtest::SortingWorld::Orders(unit.renderers), (std::vector<int>{-100, 5, -98}));
}

TEST(SimpleYSorterTest, TheSortingPointTurnsWithTheUnit) {
  sortingtest::SortingWorld scene;
  // Feet half a unit below the centre; turned a quarter to the left they point to the right.
  Unit unit = MakeUnit(scene, 1.0f, {0.0f, -0.5f, 0.0f});
  scene.Frames(1);
  EXPECT_EQ(unit.sorter->BaseOrder(), -50);

  unit.object->GetTransform().SetLocalRotation(90.0f);
  scene.Frames(1);
  EXPECT_EQ(unit.sorter->BaseOrder(), -100);
  EXPECT_EQ(unit.renderers[0]->SortingOrder(), -100);
}

// A porter walks down the road past a shrine whose base stands at y = 0: behind it while above that
// line, in front of it once below.
TEST(SimpleYSorterTest, AUnitWalkingPastABuildingGoesFromBehindToInFront) {
  sortingtest::SortingWorld scene;
  Unit shrine = MakeUnit(scene, 0.0f);
  Unit porter = MakeUnit(scene, 1.5f, {0.0f, -0.3f, 0.0f});
  std::vector<bool> inFront;
  for (int step = 0; step <= 6; ++step) {
    porter.object->GetTransform().SetLocalPosition({0.0f, 1.5f - 0.5f * static_cast<float>(step), 0.0f});
    scene.Frames(1);
    const bool allAbove = porter.renderers.back()->SortingOrder() < shrine.renderers.front()->SortingOrder();
    const bool allBelow = porter.renderers.front()->SortingOrder() > shrine.renderers.back()->SortingOrder();
    EXPECT_TRUE(allAbove || allBelow) << "a unit's sprites stay together, step " << step;
    inFront.push_back(allBelow);
  }
  // Feet at 1.2, 0.7, 0.2, -0.3, -0.8, -1.3, -1.8.
  EXPECT_EQ(inFront, (std::vector<bool>{false, false, false, true, true, true, true}));
}

TEST(SimpleYSorterTest, ReadsItsSettingsFromALevelScene) {
  leveltest::LevelContent content;
  content.objects = R"([
    {"id": "unit", "name": "Unit", "position": [0, 2], "components": [
      {"type": "SpriteRenderer", "sortingLayer": "Default"},
      {"type": "SimpleYSorter", "sortingLayer": "Default", "sortingPoint": [0, -0.5, 0], "invertOrder": true,
       "ignoreRenderers": ["#shadow/SpriteRenderer"]}],
     "children": [{"id": "shadow", "name": "Shadow", "components": [
       {"type": "SpriteRenderer", "sortingLayer": "Default", "sortingOrder": -7}]}]}
  ])";
  leveltest::LevelTestWorld level(content);
  level.Frames(1);
  auto* sorter = level.Object("Unit")->GetComponent<SimpleYSorter>();
  ASSERT_NE(sorter, nullptr);
  ASSERT_EQ(sorter->Renderers().size(), 2u);
  EXPECT_EQ(sorter->Renderers()[0]->SortingOrder(), -150);
  EXPECT_EQ(sorter->Renderers()[1]->SortingOrder(), -7);
}

}  // namespace
