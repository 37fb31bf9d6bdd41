/*
 * Checks how the sorter hands out drawing orders to the parts of a scene and how parts register
 * with it. Each fixture test builds objects with renderers and a SortablePart, then lets frames
 * pass or calls RefreshSorting, and reads the renderers' orders back. Orders run on from part to
 * part, starting with the part highest on screen, so a lower part is drawn over a higher one. The
 * last tests look at a part alone: its comparison with another and its corners.
 */
#include "Vantor/Game/Sorting/Sorter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Vantor/Game/Sorting/SortablePart.h"
#include "support/sorting/SortingWorld.h"
#include "engine/Time.h"

namespace {

using Vantor::Game::Sorting::SortablePart;
using Vantor::Game::Sorting::Sorter;

class SorterTest : public ::testing::Test {
 protected:
  // A part at height y with `count` renderers on the sorted layer.
  SortablePart* Part(const std::string& name, float y, int count = 2) {
    engine::SceneObject* object = scene.Object(name, y);
    std::vector<engine::SpriteRenderer*>& list = renderers[name];
    for (int i = 0; i < count; ++i) list.push_back(scene.Renderer(*object));
    // The part is added last, so the object's own renderers already exist when it is created.
    return object->AddComponent<SortablePart>();
  }
  std::vector<int> Orders(const std::string& name) { return sortingtest::SortingWorld::Orders(renderers[name]); }

  sortingtest::SortingWorld scene;
  // Renderers by part name, in the order they were created, which is also the order Orders reports
  // them in. The pointers are not owned here.
  std::map<std::string, std::vector<engine::SpriteRenderer*>> renderers;
};

TEST_F(SorterTest, TheHighestPartOnScreenGetsTheLowestOrdersEveryTenthOfASecond) {
  Part("middle", 5);
  Part("low", 2);
  Part("high", 8);

  scene.Frames(1);  // 0.05 s: not yet
  // Two zeros show that no refresh has run yet, since one would have numbered these renderers 0
  // and 1.
  EXPECT_EQ(Orders("high"), (std::vector<int>{0, 0}));
  scene.Frames(2);  // by 0.15 s

  EXPECT_EQ(Orders("high"), (std::vector<int>{0, 1}));
  EXPECT_EQ(Orders("middle"), (std::vector<int>{2, 3}));
  EXPECT_EQ(Orders("low"), (std::vector<int>{4, 5}));
}

// Were the middle part still counted, its two renderers would take 2 and 3 and push the low part
// to 4 and 5.
TEST_F(SorterTest, ADisabledPartTakesNoOrdersAndLeavesNoGap) {
  Part("high", 8);
  SortablePart* middle = Part("middle", 5);
  Part("low", 2);
  middle->SetEnabled(false);

  Sorter::Instance()->RefreshSorting();

  EXPECT_EQ(Sorter::Instance()->SortableParts().size(), 2u);
  EXPECT_EQ(Orders("high"), (std::vector<int>{0, 1}));
  EXPECT_EQ(Orders("low"), (std::vector<int>{2, 3}));
}

// Height cannot settle this order, as CompareTo answers -1 for two different parts at one height.
// The result pinned here is the reverse of the order of registration.
TEST_F(SorterTest, AmongPartsAtOneHeightTheLastRegisteredIsDrawnFirst) {
  Part("first", 3, 1);
  Part("second", 3, 1);
  Part("third", 3, 1);

  Sorter::Instance()->RefreshSorting();

  EXPECT_EQ(Orders("third"), std::vector<int>{0});
  EXPECT_EQ(Orders("second"), std::vector<int>{1});
  EXPECT_EQ(Orders("first"), std::vector<int>{2});
}

// The house takes its own renderers and those of its children, an inactive child included. It
// leaves out the renderer on another layer and the annex, which has a part of its own.
TEST_F(SorterTest, APartNumbersOnlyItsOwnRenderersOnTheSortedLayer) {
  engine::SceneObject* house = scene.Object("house", 4);
  engine::SpriteRenderer* walls = scene.Renderer(*house);
  engine::SpriteRenderer* smoke = scene.Renderer(*house, "Effects");
  engine::SceneObject* roof = scene.Object("roof", 1, house);
  engine::SpriteRenderer* tiles = scene.Renderer(*roof);
  engine::SceneObject* hidden = scene.Object("hidden", 0, house);
  engine::SpriteRenderer* hiddenSprite = scene.Renderer(*hidden);
  hidden->SetActive(false);
  engine::SceneObject* annex = scene.Object("annex", -3, house);
  engine::SpriteRenderer* annexWalls = scene.Renderer(*annex);
  // The nested part is added before the house's, so it is already there when the house's renderers
  // are looked up.
  SortablePart* annexPart = annex->AddComponent<SortablePart>();
  // A refresh of these four sorted renderers only gives 0 to 3, so 77 can last only if the smoke
  // is left alone.
  smoke->SetSortingOrder(77);

  SortablePart* housePart = house->AddComponent<SortablePart>();

  ASSERT_EQ(housePart->AffectedRenderers().size(), 3u);
  EXPECT_EQ(housePart->AffectedRenderers()[0].Get(), walls);
  EXPECT_EQ(housePart->AffectedRenderers()[1].Get(), tiles);
  EXPECT_EQ(housePart->AffectedRenderers()[2].Get(), hiddenSprite);
  ASSERT_EQ(annexPart->AffectedRenderers().size(), 1u);

  Sorter::Instance()->RefreshSorting();
  // The house stands at 4, its annex at 1: the house first, then the annex over it.
  EXPECT_EQ(sortingtest::SortingWorld::Orders({walls, tiles, hiddenSprite, annexWalls}), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(smoke->SortingOrder(), 77);
}

TEST_F(SorterTest, AUnitWalkingDownPastAHouseIsResortedAtTheNextRefresh) {
  Part("house", 0, 1);
  SortablePart* unit = Part("unit", 1, 1);
  scene.Frames(3);
  EXPECT_LT(Orders("unit")[0], Orders("house")[0]);  // behind, above it on screen

  unit->GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
  // Three frames of 0.05 s make 0.15 s, enough to pass the tenth of a second between refreshes.
  scene.Frames(3);
  EXPECT_GT(Orders("unit")[0], Orders("house")[0]);  // in front, below it
}

TEST_F(SorterTest, APausedLevelIsNotResorted) {
  Part("house", 0, 1);
  SortablePart* unit = Part("unit", 1, 1);
  scene.Frames(3);
  engine::Time::SetTimeScale(0.0f);

  unit->GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
  // Ten frames would cover several refreshes at normal speed. At time scale 0 the old order stays,
  // although the unit now stands below the house.
  scene.Frames(10);
  EXPECT_LT(Orders("unit")[0], Orders("house")[0]);

  engine::Time::SetTimeScale(1.0f);
  scene.Frames(3);
  EXPECT_GT(Orders("unit")[0], Orders("house")[0]);
}

TEST_F(SorterTest, PartsRegisterOnceWhileEnabled) {
  SortablePart* part = Part("house", 0, 1);
  Sorter* sorter = Sorter::Instance();
  // The part registered itself when it was created, so this second call must not add another
  // entry.
  sorter->AddSortablePart(part);
  EXPECT_EQ(sorter->SortableParts(), std::vector<SortablePart*>{part});

  part->SetEnabled(false);
  EXPECT_TRUE(sorter->SortableParts().empty());
  part->SetEnabled(true);
  EXPECT_EQ(sorter->SortableParts(), std::vector<SortablePart*>{part});
}

struct CompareCase {
  const char* what;
  float y;
  float otherY;
  int expected;
};

class SortablePartCompareTest : public ::testing::TestWithParam<CompareCase> {};

// A result of 1 puts the part after the other, -1 before it: at height 1 against 2 the part is
// lower on screen and comes later. Only a comparison with itself gives 0.
TEST_P(SortablePartCompareTest, ComparesHeightsOnScreen) {
  sortingtest::SortingWorld scene;
  auto* part = scene.Object("a", GetParam().y)->AddComponent<SortablePart>();
  auto* other = scene.Object("b", GetParam().otherY)->AddComponent<SortablePart>();
  EXPECT_EQ(part->CompareTo(*other), GetParam().expected) << GetParam().what;
  EXPECT_EQ(part->CompareTo(*part), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SortablePartCompareTest,
                         ::testing::Values(CompareCase{"lower on screen", 1, 2, 1}, CompareCase{"higher on screen", 3, 2, -1},
                                           CompareCase{"the same height", 2, 2, -1}));

// SetCorners has no effect here, and with an empty corner list LeftCorner answers the object's
// position, (3, 2, 0).
TEST(SortablePartTest, CornersAreFixedWhileTheLevelRuns) {
  sortingtest::SortingWorld scene;
  engine::SceneObject* object = scene.Object("house", 2);
  object->GetTransform().SetLocalPosition({3.0f, 2.0f, 0.0f});
  auto* part = object->AddComponent<SortablePart>();
  part->SetCorners({{-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}});
  EXPECT_TRUE(part->Corners().empty());
  EXPECT_EQ(part->LeftCorner(), (engine::Vector3{3, 2, 0}));
}

}  // namespace
