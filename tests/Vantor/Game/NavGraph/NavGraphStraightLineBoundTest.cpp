// The straight-line bound the task manager uses to skip searches that cannot win: no route the
// search finds while respecting obstacles is ever shorter, on thousands of generated graphs (with
// authored lengths a little short of the true ones, as the content check allows), and the bound is
// close to the real distance where the route is straight.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "Vantor/Game/NavGraph/EdgePositions.h"
#include "support/NavGraphGenerator.h"
#include "support/NavGraphScene.h"

namespace {

using Vantor::Game::NavGraph::EdgePositions;
using Vantor::Game::NavGraph::IEdgePositionMap;
using NavGraph = support::NavGraphScene::NavGraph;

TEST(NavGraphStraightLineBoundTest, NoRouteIsShorterOnGeneratedGraphs) {
  int reachable = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    support::GraphShape shape;
    shape.vertexCount = 4 + static_cast<int>(random() % 30);
    shape.edgeCount = shape.vertexCount + static_cast<int>(random() % (2 * shape.vertexCount));
    shape.grid = unit(random) < 0.6f;
    shape.degenerateChance = unit(random) < 0.2f ? 0.05f : 0.0f;
    shape.strayNeighbourChance = 0.1f;
    support::GeneratedGraph generated = support::GenerateGraph(random, shape);
    // Now and then authored lengths fall short of the true ones by up to the content check's slack.
    if (unit(random) < 0.3f) {
      std::vector<NavGraph::Edge> shortened;
      for (const auto& edge : generated.edges) {
        const float length = edge.Length() * (1.0f - unit(random) * 1e-4f);
        shortened.emplace_back(edge.Vertex1(), edge.Vertex2(), length, edge.RelatedEdges());
      }
      generated.edges = std::move(shortened);
    }
    support::NavGraphScene scene;
    scene.SetGraph(generated.vertices, generated.edges);
    for (int i = 0, n = static_cast<int>(random() % 4); i < n; ++i) {
      scene.AddPoint(support::SpotNear(random, generated, 0.3f), 0.05f + unit(random) * 0.6f, true);
    }
    std::vector<const IEdgePositionMap*> ends;
    for (int i = 0, n = 2 + static_cast<int>(random() % 4); i < n; ++i) {
      ends.push_back(&scene.AddPoint(support::SpotNear(random, generated, 0.3f), 0.05f + unit(random) * 0.7f)
                          ->AffectedEdges());
    }
    for (int i = 0, n = 1 + static_cast<int>(random() % 3); i < n; ++i) {
      ends.push_back(scene.AddAgent(support::SpotNear(random, generated, 1.0f)));
    }
    for (const auto* from : ends) {
      for (const auto* to : ends) {
        const float cost = scene.graph->GetPath(*from, *to, nullptr, false);
        if (!(cost < NavGraph::NoRoute)) continue;
        ++reachable;
        const double bound = scene.graph->StraightLineBound(*from, *to);
        ASSERT_LE(bound, static_cast<double>(cost)) << "seed " << seed;
      }
    }
  }
  EXPECT_GT(reachable, 10000);
}

TEST(NavGraphStraightLineBoundTest, StraightRouteIsNearlyItsBoundAndMapsWithoutSpotsHaveNone) {
  support::NavGraphScene scene;
  scene.SetGraph({{0, 0}, {10, 0}, {10, 5}}, std::vector<std::pair<int, int>>{{0, 1}, {1, 2}});
  auto* agent = scene.AddAgent({2, 0});
  const auto& place = scene.AddPoint({7, 0}, 0.5f)->AffectedEdges();
  const float cost = scene.graph->GetPath(*agent, place, nullptr);
  const double bound = scene.graph->StraightLineBound(*agent, place);
  EXPECT_FLOAT_EQ(cost, 4.5f);
  EXPECT_LE(bound, 4.5);
  EXPECT_GT(bound, 4.49);
  // Round the corner the bound is the straight line, below the walk.
  const auto& corner = scene.AddPoint({10, 4}, 0.5f)->AffectedEdges();
  EXPECT_LT(scene.graph->StraightLineBound(*agent, corner), scene.graph->GetPath(*agent, corner, nullptr));
  EdgePositions empty;
  EXPECT_EQ(scene.graph->StraightLineBound(*agent, empty), std::numeric_limits<double>::infinity());
  EdgePositions emptySlots;
  emptySlots.Slot(0) = {-1.0f, -1.0f};
  EXPECT_EQ(scene.graph->StraightLineBound(emptySlots, place), std::numeric_limits<double>::infinity());
}

}  // namespace
