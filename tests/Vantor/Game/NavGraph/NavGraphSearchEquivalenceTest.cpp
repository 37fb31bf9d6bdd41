// The graph's search against the plain linear-scan search on thousands of generated graphs: random
// vertices and edges, random points and obstacles, start and end maps from points and from agents,
// obstacles respected and ignored. Costs and routes must be identical, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Vantor/Game/NavGraph/EdgePositions.h"
#include "support/NavGraphGenerator.h"
#include "support/NavGraphLinearScan.h"
#include "support/NavGraphScene.h"

namespace {

using Vantor::Game::NavGraph::EdgePositions;
using Vantor::Game::NavGraph::IEdgePositionMap;
using Vantor::Game::NavGraph::PathStack;
using NavGraphScene = support::NavGraphScene;

std::string Describe(const PathStack& stack) {
  std::ostringstream text;
  text.precision(9);
  for (const auto& p : stack.Points()) text << "(" << p.x << ", " << p.y << ") ";
  return text.str();
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Counts {
  int searches = 0;
  int reachable = 0;
  int viaBlocker = 0;
  int sameEdge = 0;
};

// One generated graph with its points and agents; compares every pair of ends both ways.
void CompareOn(unsigned seed, Counts& counts) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  support::GraphShape shape;
  shape.vertexCount = 4 + static_cast<int>(random() % 30);
  shape.edgeCount = shape.vertexCount + static_cast<int>(random() % (2 * shape.vertexCount));
  shape.grid = unit(random) < 0.6f;
  shape.degenerateChance = unit(random) < 0.2f ? 0.05f : 0.0f;
  shape.strayNeighbourChance = 0.1f;
  support::GeneratedGraph generated = support::GenerateGraph(random, shape);

  support::NavGraphScene scene;
  scene.SetGraph(generated.vertices, generated.edges);

  std::vector<const IEdgePositionMap*> ends;
  const int obstacleCount = static_cast<int>(random() % 5);
  for (int i = 0; i < obstacleCount; ++i) {
    scene.AddPoint(support::SpotNear(random, generated, 0.3f), 0.05f + unit(random) * 0.6f, true);
  }
  const int pointCount = 2 + static_cast<int>(random() % 5);
  for (int i = 0; i < pointCount; ++i) {
    // Points sometimes sit on obstacles (a work spot at a fallen tree).
    ends.push_back(&scene.AddPoint(support::SpotNear(random, generated, 0.3f), 0.05f + unit(random) * 0.7f, false)
                        ->AffectedEdges());
  }
  const int agentCount = 1 + static_cast<int>(random() % 3);
  for (int i = 0; i < agentCount; ++i) ends.push_back(scene.AddAgent(support::SpotNear(random, generated, 1.0f)));
  // Hand-made maps: spots anywhere on an edge, empty slots included.
  EdgePositions made;
  const int madeKeys = 1 + static_cast<int>(random() % 3);
  for (int i = 0; i < madeKeys && scene.graph->EdgeCount() > 0; ++i) {
    auto& slots = made.Slot(static_cast<int>(random() % static_cast<unsigned>(scene.graph->EdgeCount())));
    slots = {unit(random) < 0.3f ? -1.0f : unit(random), unit(random)};
    if (slots[0] > slots[1]) std::swap(slots[0], slots[1]);
  }
  ends.push_back(&made);

  support::NavGraphLinearScan oracle(*scene.graph);
  PathStack expectedStack;
  PathStack actualStack;
  // Every start with every end, both ways, on small sets; a random choice of them on larger ones.
  std::vector<std::tuple<size_t, size_t, bool>> cases;
  for (size_t s = 0; s < ends.size(); ++s) {
    for (size_t e = 0; e < ends.size(); ++e) {
      for (const bool ignore : {false, true}) cases.emplace_back(s, e, ignore);
    }
  }
  std::shuffle(cases.begin(), cases.end(), random);
  cases.resize(std::min<size_t>(cases.size(), 32));
  for (const auto& [s, e, ignore] : cases) {
    {
      {
        const float expected = oracle.GetPath(*ends[s], *ends[e], &expectedStack, ignore);
        const float actual = scene.graph->GetPath(*ends[s], *ends[e], &actualStack, ignore);
        const float withoutStack = scene.graph->GetPath(*ends[s], *ends[e], nullptr, ignore);
        ++counts.searches;
        if (expected < NavGraphScene::NavGraph::NoRoute) ++counts.reachable;
        if (expected >= NavGraphScene::NavGraph::BlockerDistance && expected < NavGraphScene::NavGraph::NoRoute) {
          ++counts.viaBlocker;
        }
        if (expectedStack.Count() == 1) ++counts.sameEdge;
        ASSERT_TRUE(SameBits(expected, actual) && SameBits(expected, withoutStack))
            << "seed " << seed << ", start " << s << ", end " << e << ", ignoring obstacles " << ignore
            << ": linear scan " << expected << ", search " << actual << ", search without a stack " << withoutStack;
        ASSERT_EQ(expectedStack, actualStack)
            << "seed " << seed << ", start " << s << ", end " << e << ", ignoring obstacles " << ignore
            << "\n  linear scan: " << Describe(expectedStack) << "\n  search:      " << Describe(actualStack);
      }
    }
  }
}

// Seeds 1..3000, in four ranges so that the test runner can run them side by side.
class NavGraphSearchEquivalenceTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(NavGraphSearchEquivalenceTest, SameCostsAndRoutesAsTheLinearScanOnGeneratedGraphs) {
  constexpr unsigned kSeedsPerRange = 750;
  Counts counts;
  const unsigned first = GetParam() * kSeedsPerRange + 1;
  for (unsigned seed = first; seed < first + kSeedsPerRange; ++seed) {
    CompareOn(seed, counts);
    if (HasFatalFailure()) return;
  }
  // The generated cases reach every rule: routes found and not, same-edge routes, blocked edges
  // crossed when obstacles are ignored.
  EXPECT_GT(counts.reachable, counts.searches / 4);
  EXPECT_LT(counts.reachable, counts.searches);
  EXPECT_GT(counts.viaBlocker, 100);
  EXPECT_GT(counts.sameEdge, 100);
}

INSTANTIATE_TEST_SUITE_P(SeedRanges, NavGraphSearchEquivalenceTest, ::testing::Values(0u, 1u, 2u, 3u));

}  // namespace
