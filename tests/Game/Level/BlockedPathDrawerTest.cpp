#include "Game/Level/BlockedPathDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Game/Level/HudWorld.h"
#include "Vantor/Game/LevelObject/Components/Work/OccupableWorkpoint.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"

namespace {

using hudtest::HudWorld;
using Kind = Level::BlockedPathDrawer::IconKind;
using Level::BlockedPathDrawer;
using Vantor::Game::LevelObject::Components::Work::WorkComponent;
using Vantor::Game::NavGraph::NavGraphPoint;

struct Trail {
  std::vector<Kind> longest;       // the trail at its longest
  std::vector<float> xs;           // where its icons stood then, on the screen
  bool gone = false;               // all icons back in the cache afterwards
};

// Shows the route to the object and watches the trail grow and go.
Trail Watch(HudWorld& hud, const std::string& object) {
  auto* drawer = BlockedPathDrawer::Instance();
  drawer->Show(hud.ComponentOn<WorkComponent>(object), hud.ComponentOn<NavGraphPoint>("Base"));
  Trail trail;
  for (int frame = 0; frame < 600; ++frame) {
    const auto kinds = drawer->IconKinds();
    if (kinds.size() > trail.longest.size()) {
      trail.longest = kinds;
      trail.xs.clear();
      for (engine::SceneObject* icon : drawer->Icons()) trail.xs.push_back(icon->GetTransform().Position().x);
    }
    if (!trail.longest.empty() && kinds.empty()) {
      trail.gone = true;
      break;
    }
    hud.Frames(1);
  }
  return trail;
}

TEST(BlockedPathDrawerTest, TheTrailToABlockedObjectCrossesAtTheObstacleAndGoesAgain) {
  HudWorld hud;
  const Trail trail = Watch(hud, "Shrine");
  // 14.7 units from the base to the shrine's work spot: 29 steps of half a unit. Free up to the
  // vertex before the tree (6), the cross on the next step, blocked beyond.
  ASSERT_EQ(trail.longest.size(), 29u);
  EXPECT_EQ(std::count(trail.longest.begin(), trail.longest.end(), Kind::Free), 12);
  EXPECT_EQ(trail.longest[12], Kind::Cross);
  EXPECT_EQ(std::count(trail.longest.begin(), trail.longest.end(), Kind::Blocked), 16);
  EXPECT_TRUE(std::all_of(trail.longest.begin() + 13, trail.longest.end(), [](Kind k) { return k == Kind::Blocked; }));
  // Half a unit apart along the road, as the camera shows it (x = 0.5 is pixel 310).
  EXPECT_NEAR(trail.xs.front(), 310.0f, 0.5f);
  EXPECT_NEAR(trail.xs.back(), 310.0f + 28 * 50.0f, 0.5f);
  EXPECT_TRUE(trail.gone);
}

TEST(BlockedPathDrawerTest, AReachableObjectGetsAFreeTrail) {
  HudWorld hud;
  const Trail trail = Watch(hud, "Mill");
  ASSERT_EQ(trail.longest.size(), 11u);  // 5.7 units to the mill's work spot
  EXPECT_TRUE(std::all_of(trail.longest.begin(), trail.longest.end(), [](Kind k) { return k == Kind::Free; }));
  EXPECT_TRUE(trail.gone);
}

TEST(BlockedPathDrawerTest, NothingIsDrawnForAnObjectWithoutAFreeWorkPoint) {
  HudWorld hud;
  for (auto* spot : hud.Object("Shrine")->GetComponentsInChildren<Vantor::Game::LevelObject::Components::Work::OccupableWorkpoint>()) {
    spot->SetOccuped(12345);
  }
  EXPECT_TRUE(Watch(hud, "Shrine").longest.empty());
  // Nor without a work component.
  BlockedPathDrawer::Instance()->Show(nullptr, hud.ComponentOn<NavGraphPoint>("Base"));
  hud.Frames(10);
  EXPECT_TRUE(BlockedPathDrawer::Instance()->IconKinds().empty());
}

TEST(BlockedPathDrawerTest, ANewRouteReplacesTheOldOne) {
  HudWorld hud;
  auto* drawer = BlockedPathDrawer::Instance();
  drawer->Show(hud.ComponentOn<WorkComponent>("Shrine"), hud.ComponentOn<NavGraphPoint>("Base"));
  hud.Frames(30);
  ASSERT_FALSE(drawer->IconKinds().empty());
  drawer->Show(hud.ComponentOn<WorkComponent>("Mill"), hud.ComponentOn<NavGraphPoint>("Base"));
  // The old trail is gone at once; the new one has taken its first step.
  EXPECT_EQ(drawer->IconKinds(), std::vector<Kind>{Kind::Free});
  hud.Frames(30);
  const auto kinds = drawer->IconKinds();
  ASSERT_FALSE(kinds.empty());
  EXPECT_LE(kinds.size(), 11u);
  EXPECT_TRUE(std::all_of(kinds.begin(), kinds.end(), [](Kind k) { return k == Kind::Free; }));
}

TEST(BlockedPathDrawerTest, OnceTheObstacleIsClearedTheTrailIsFree) {
  HudWorld hud;
  ASSERT_NE(hud.Order("ClearTree", "Tree"), nullptr);
  for (int frame = 0; frame < 1200 && hud.Object("Tree"); ++frame) hud.Frames(1);
  ASSERT_EQ(hud.Object("Tree"), nullptr);
  hud.Frames(2);
  const Trail trail = Watch(hud, "Shrine");
  ASSERT_EQ(trail.longest.size(), 29u);
  EXPECT_TRUE(std::all_of(trail.longest.begin(), trail.longest.end(), [](Kind k) { return k == Kind::Free; }));
}

}  // namespace
