// Points whose circles reach past the end of their edge: the crossing beyond the end leaves an
// empty slot (-1) in the point's map, which must not count as a spot.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "support/NavGraphScene.h"

namespace {

using support::NavGraphScene;

TEST(NavGraphEdgeEndPointsTest, EmptySlotsNeverPairWithEachOther) {
  NavGraphScene::Edge edge(0, 1, 10.0f, {});
  const std::array<float, 2> nearStart{0.03f, -1.0f};
  const std::array<float, 2> nearEnd{-1.0f, 0.97f};
  float p = 0, q = 0;
  edge.GetClosestIntersections(nearStart, nearEnd, p, q);
  EXPECT_EQ(p, 0.03f);
  EXPECT_EQ(q, 0.97f);
}

// A camp at one end of a road and a work spot at the other: the one reaches the other along it.
TEST(NavGraphEdgeEndPointsTest, PointsAtBothEndsOfOneEdgeReachEachOther) {
  NavGraphScene scene;
  scene.SetGraph({{0, 0}, {10, 0}}, std::vector<std::pair<int, int>>{{0, 1}});
  auto* camp = scene.AddPoint({0, 0}, 0.3f, false, "Camp");
  auto* spot = scene.AddPoint({10, 0}, 0.3f, false, "Spot");

  const float cost = scene.graph->GetPath(camp->AffectedEdges(), spot->AffectedEdges(), nullptr);

  EXPECT_NEAR(cost, 9.4f, 1e-4f);
  auto* blocker = scene.AddPoint({5, 0}, 0.3f, true, "Tree");
  EXPECT_EQ(scene.graph->GetPath(camp->AffectedEdges(), spot->AffectedEdges(), nullptr), NavGraphScene::NavGraph::NoRoute);
  blocker->SetEnabled(false);
  EXPECT_NEAR(scene.graph->GetPath(camp->AffectedEdges(), spot->AffectedEdges(), nullptr), 9.4f, 1e-4f);
}

}  // namespace
