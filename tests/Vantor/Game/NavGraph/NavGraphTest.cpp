/*
 * Pins down route costs, route points, obstacle bookkeeping and agent snapping on small graphs
 * whose numbers can be worked out by hand. Points and agents are turned into edge positions,
 * fractions from 0 at an edge's first vertex to 1 at its second, with -1 for an empty slot.
 * GetPath searches between two such maps, returns the cost and fills a stack with the points to
 * walk. Obstacles write their crossings into the edges and raise events, and a scene step picks up
 * points that have moved. Coordinates are mostly chosen so that floats come out exact, which is
 * why plain equality is used.
 */
#include "Vantor/Game/NavGraph/NavGraph.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/NavGraph/EdgePositions.h"
#include "Vantor/Game/NavGraph/NavGraphEvent.h"
#include "support/NavGraphScene.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Game::NavGraph::EdgePositions;
using Vantor::Game::NavGraph::NavGraph;
using Vantor::Game::NavGraph::NavGraphEvent;
using Vantor::Game::NavGraph::PathStack;
using engine::Vector2;
using support::NavGraphScene;

// Written out here rather than taken from the graph's own constant, so a change to the value
// returned for an unreachable end shows up as a failure.
constexpr float kNoRoute = std::numeric_limits<float>::max();

// The points of a route in the order they are walked.
std::vector<Vector2> Walk(PathStack stack) {
  // The stack arrives by value, so emptying it leaves the caller's route intact. The top of the
  // stack is the first point to walk to.
  std::vector<Vector2> points;
  while (!stack.Empty()) points.push_back(stack.Pop());
  return points;
}

struct BlockerCounter {
  int count = 0;
  // Counts graph events whatever their content, so an extra or missing event changes the total.
  void OnNavGraphEvent(const NavGraphEvent&) { ++count; }
};

// ---------------------------------------------------------------- the search

// One edge of length 4 from (0, 0) to (4, 0).
class SingleEdgeTest : public ::testing::Test {
 protected:
  SingleEdgeTest() : scene({{0, 0}, {4, 0}}, NavGraphScene::EdgesFor({{0, 0}, {4, 0}}, {{0, 1}})) {}
  NavGraphScene scene;
};

TEST_F(SingleEdgeTest, SameEdgeCostsTheGapTimesTheLengthAndTheRouteIsTheDestinationSpot) {
  auto* a = scene.AddPoint({1, 0}, 0.5f);  // crosses at 0.125 and 0.375
  auto* b = scene.AddPoint({3, 0}, 0.5f);  // crosses at 0.625 and 0.875
  PathStack path;
  // Of the four pairings of spots, 0.375 and 0.625 lie closest. The start spot is not part of the
  // route, which therefore holds just the destination.
  EXPECT_EQ(scene.graph->GetPath(a->AffectedEdges(), b->AffectedEdges(), &path), 1.0f);  // 0.25 × 4
  EXPECT_EQ(Walk(path), (std::vector<Vector2>{{2.5f, 0}}));
}

TEST_F(SingleEdgeTest, AnAgentStartsFromTheSpotItSnappedTo) {
  auto* agent = scene.AddAgent({1, 1});
  EXPECT_EQ(NavGraphScene::PositionOf(*agent), (Vector2{1, 0}));
  EXPECT_EQ(agent->EdgeIndex(), 0);
  // A quarter of the way along the edge: x 1 of 4. The agent itself serves as the start map in
  // GetPath below.
  EXPECT_EQ(agent->EdgePosition(), 0.25f);
  auto* b = scene.AddPoint({3, 0}, 0.5f);
  PathStack path;
  // From 0.25 to the nearer spot at 0.625 is 0.375 of the edge, times 4.
  EXPECT_EQ(scene.graph->GetPath(*agent, b->AffectedEdges(), &path), 1.5f);
  EXPECT_EQ(Walk(path), (std::vector<Vector2>{{2.5f, 0}}));
}

TEST_F(SingleEdgeTest, AnObstacleBetweenOnTheOnlyEdgeLeavesNoRoute) {
  auto* a = scene.AddPoint({1, 0}, 0.5f);
  auto* b = scene.AddPoint({3, 0}, 0.5f);
  scene.AddPoint({2, 0}, 0.25f, true);
  PathStack path;
  // A leftover point, to show that a failed search clears the stack it is given.
  path.Push({9, 9});
  // Ignoring obstacles makes no difference here: two spots on the same edge stay separated by the
  // obstacle between them, and this graph has no way round.
  for (const bool ignore : {false, true}) {
    EXPECT_EQ(scene.graph->GetPath(a->AffectedEdges(), b->AffectedEdges(), &path, ignore), kNoRoute);
    EXPECT_TRUE(path.Empty());
  }
}

// A square 16 × 4: e0 (0,0)-(16,0), e1 (16,0)-(16,4), e2 (16,4)-(0,4), e3 (0,4)-(0,0).
class SquareTest : public ::testing::Test {
 protected:
  SquareTest() {
    const std::vector<Vector2> vertices{{0, 0}, {16, 0}, {16, 4}, {0, 4}};
    // Each edge starts where the previous one ends, so fractions grow in the direction of the
    // loop; on e3 they run from (0, 4) down to (0, 0).
    scene.SetGraph(vertices, {{0, 1}, {1, 2}, {2, 3}, {3, 0}});
  }
  NavGraphScene scene;
};

TEST_F(SquareTest, AnObstacleBetweenOnOneEdgeSendsTheRouteAroundAndBackOntoItFromTheOtherEnd) {
  auto* a = scene.AddPoint({2, 0}, 0.5f);   // e0 at 0.09375 and 0.15625
  auto* b = scene.AddPoint({14, 0}, 0.5f);  // e0 at 0.84375 and 0.90625
  scene.AddPoint({8, 0}, 1.0f, true);       // e0 blocked from 0.4375 to 0.5625
  PathStack path;
  EXPECT_EQ(scene.graph->GetPath(a->AffectedEdges(), b->AffectedEdges(), &path), 27.0f);  // 1.5 + 4 + 16 + 4 + 1.5
  // The start and end spots share e0, yet the route leaves through vertex 0 and comes back through
  // vertex 1. It therefore ends at 14.5, the spot nearer to vertex 1, and not at 13.5.
  EXPECT_EQ(Walk(path), (std::vector<Vector2>{{0, 0}, {0, 4}, {16, 4}, {16, 0}, {14.5f, 0}}));
}

TEST_F(SquareTest, WithoutAStackTheCostIsTheSame) {
  auto* a = scene.AddPoint({2, 0}, 0.5f);
  auto* b = scene.AddPoint({14, 0}, 0.5f);
  scene.AddPoint({8, 0}, 1.0f, true);
  // Callers that need just the cost may pass null; recording the route must not influence the
  // result.
  EXPECT_EQ(scene.graph->GetPath(a->AffectedEdges(), b->AffectedEdges(), nullptr), 27.0f);
}

// A line of three edges of length 4: e0 (0,0)-(4,0), e1 (4,0)-(8,0), e2 (8,0)-(12,0).
class LineTest : public ::testing::Test {
 protected:
  LineTest() {
    scene.SetGraph({{0, 0}, {4, 0}, {8, 0}, {12, 0}}, {{0, 1}, {1, 2}, {2, 3}});
    a = scene.AddPoint({1, 0}, 0.5f);   // e0 at 0.125 and 0.375
    b = scene.AddPoint({11, 0}, 0.5f);  // e2 at 0.625 and 0.875
  }
  NavGraphScene scene;
  NavGraphScene::NavGraphPoint* a;
  NavGraphScene::NavGraphPoint* b;
};

TEST_F(LineTest, AClearRouteWalksTheInnerEdgeWhole) {
  PathStack path;
  // The walk leaves e0 from 0.375, the spot nearest vertex 1, and enters e2 up to 0.625, the spot
  // nearest vertex 2. That is 2.5 on each outer edge.
  EXPECT_EQ(scene.graph->GetPath(a->AffectedEdges(), b->AffectedEdges(), &path), 9.0f);  // 2.5 + 4 + 2.5
  EXPECT_EQ(Walk(path), (std::vector<Vector2>{{4, 0}, {8, 0}, {10.5f, 0}}));
  // Obstacles ignored with none in the way: no marker.
  EXPECT_EQ(scene.graph->GetPath(a->AffectedEdges(), b->AffectedEdges(), &path, true), 9.0f);
  EXPECT_EQ(Walk(path), (std::vector<Vector2>{{4, 0}, {8, 0}, {10.5f, 0}}));
}

TEST_F(LineTest, ABlockedInnerEdgeLeavesNoRouteUnlessObstaclesAreIgnored) {
  scene.AddPoint({6, 0}, 0.5f, true);
  PathStack path;
  EXPECT_EQ(scene.graph->GetPath(a->AffectedEdges(), b->AffectedEdges(), &path), kNoRoute);
  EXPECT_TRUE(path.Empty());

  // Ignored: the blocked edge costs 1000, and the marker follows its entry vertex.
  EXPECT_EQ(scene.graph->GetPath(a->AffectedEdges(), b->AffectedEdges(), &path, true), 1005.0f);
  // The penalty replaces the edge's own length of 4: 2.5 + 1000 + 2.5. The marker is an extra
  // entry in the stack and not a place to walk to, so code that follows a route has to recognise
  // it.
  EXPECT_EQ(Walk(path), (std::vector<Vector2>{{4, 0}, NavGraph::BlockerMarker, {8, 0}, {10.5f, 0}}));
}

TEST_F(LineTest, TwoBlockedEdgesCostAThousandEachAndStillGiveOneMarker) {
  // Replaces the fixture's graph with one that has a fourth edge. The fixture's points are no
  // obstacles, so they do not affect this search.
  scene.SetGraph({{0, 0}, {4, 0}, {8, 0}, {12, 0}, {16, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}});
  auto* start = scene.AddPoint({1, 0}, 0.5f);
  auto* end = scene.AddPoint({15, 0}, 0.5f);  // e3 at 0.625 and 0.875
  scene.AddPoint({6, 0}, 0.5f, true);
  scene.AddPoint({10, 0}, 0.5f, true);
  PathStack path;
  // 2.5 + 1000 + 1000 + 2.5.
  EXPECT_EQ(scene.graph->GetPath(start->AffectedEdges(), end->AffectedEdges(), &path, true), 2005.0f);
  // The single marker stands after the entry vertex of the first blocked edge; nothing marks the
  // second one between (8, 0) and (12, 0).
  EXPECT_EQ(Walk(path), (std::vector<Vector2>{{4, 0}, NavGraph::BlockerMarker, {8, 0}, {12, 0}, {14.5f, 0}}));
}

TEST_F(LineTest, ObstaclesOnTheStartAndEndEdgesAreNotPenalisedWhenIgnored) {
  // Blocks e0 from 0.8125 to 0.9375. The start spot at 0.375 is farther than 0.2 short of the last
  // crossing, so the way to vertex 1 is closed.
  scene.AddPoint({3.5f, 0}, 0.25f, true);  // e0, between the start spot and vertex 1
  EXPECT_EQ(scene.graph->GetPath(a->AffectedEdges(), b->AffectedEdges(), nullptr), kNoRoute);
  // The same 9 as on a clear line, since the penalty applies to inner edges alone.
  EXPECT_EQ(scene.graph->GetPath(a->AffectedEdges(), b->AffectedEdges(), nullptr, true), 9.0f);
}

// Two edges of length 8: e0 (0,0)-(8,0), e1 (8,0)-(16,0); an obstacle on e1 from 0.375 to 0.625.
class ToleranceTest : public ::testing::Test {
 protected:
  ToleranceTest() {
    scene.SetGraph({{0, 0}, {8, 0}, {16, 0}}, {{0, 1}, {1, 2}});
    agent = scene.AddAgent({2, 0});  // e0 at 0.25
    scene.AddPoint({12, 0}, 1.0f, true);
  }
  NavGraphScene scene;
  NavGraphScene::NavGraphAgent* agent;
};

TEST_F(ToleranceTest, ADestinationReachingUpTo0Point2PastTheObstacleIsReached) {
  // The limit for an end spot entered from vertex 1 is the first obstacle crossing plus 0.2, here
  // 0.575. The tolerance is a fraction of the edge and not a distance: on this edge of length 8 it
  // amounts to 1.6 units.
  auto* spot = scene.AddPoint({12.75f, 0}, 0.25f);  // e1 at 0.5625 and 0.625: 0.1875 past 0.375
  PathStack path;
  EXPECT_EQ(scene.graph->GetPath(*agent, spot->AffectedEdges(), &path), 10.5f);  // 6 + 4.5
  EXPECT_EQ(Walk(path), (std::vector<Vector2>{{8, 0}, {12.5f, 0}}));
}

TEST_F(ToleranceTest, ADestinationFartherPastTheObstacleIsNot) {
  // The nearer spot at 0.59375 is just beyond the limit of 0.575.
  auto* spot = scene.AddPoint({13, 0}, 0.25f);  // e1 at 0.59375 and 0.65625: 0.21875 past 0.375
  EXPECT_EQ(scene.graph->GetPath(*agent, spot->AffectedEdges(), nullptr), kNoRoute);
  // Ignoring obstacles reaches it; the end edge itself is not penalised.
  EXPECT_EQ(scene.graph->GetPath(*agent, spot->AffectedEdges(), nullptr, true), 10.75f);
}

TEST(NavGraphEqualCostTest, TheFirstRouteFoundSetsTheCostAndALaterEqualRouteTakesOverTheOrigin) {
  // From e0 two routes of equal length meet at (4, 0): over (3, 1) [e1, e3] and over (3, −1) [e2, e4];
  // then the inner edge e5 and the end edge e6.
  NavGraphScene scene;
  scene.SetGraph({{0, 0}, {2, 0}, {3, 1}, {3, -1}, {4, 0}, {6, 0}, {8, 0}},
                 {{0, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}, {5, 6}});
  auto* agent = scene.AddAgent({1, 0});
  auto* spot = scene.AddPoint({7, 0}, 0.5f);  // e6 at 0.25 and 0.75
  PathStack path;
  const float diagonal = Vector2::Distance({2, 0}, {3, 1});
  // Added in walking order. The diagonal is not exact in float and each sum is rounded, so another
  // order could differ in the last bit and break the exact comparison.
  const float expected = 1.0f + diagonal + diagonal + 2.0f + 0.5f;
  EXPECT_EQ(scene.graph->GetPath(*agent, spot->AffectedEdges(), &path), expected);
  // e5 was reached over (3, 1) first; the route over (3, −1), found later at equal cost, replaced it.
  EXPECT_EQ(Walk(path), (std::vector<Vector2>{{2, 0}, {3, -1}, {4, 0}, {6, 0}, {6.5f, 0}}));
}

TEST(NavGraphSearchTest, ASpotArrayWithoutANonNegativeParameterGivesMinusOne) {
  // Edges built directly, without a graph: two vertex indices, a length and a neighbour list. This
  // edge shares vertex 1 with the second one, and that vertex is its far end.
  NavGraph::Edge edge(0, 1, 4.0f, {});
  NavGraph::Edge other(1, 2, 4.0f, {});
  const std::array<float, 2> empty{-1.0f, -1.0f};
  EXPECT_EQ(edge.GetClosestIntersectionFromEdge(empty, other, false), -1.0f);
  // An array of size zero has no element to read, so the result must come from the missing spots
  // and not from a first slot.
  const std::array<float, 0> none{};
  EXPECT_EQ(edge.GetClosestIntersectionFromEdge(none, other, false), -1.0f);
  NavGraph::Edge before(2, 0, 4.0f, {});
  // Shares vertex 0, the near end, so the other direction is covered too, this time with obstacles
  // ignored.
  EXPECT_EQ(edge.GetClosestIntersectionFromEdge(empty, before, true), -1.0f);
}

TEST(NavGraphSearchTest, TheNearestSpotToTheSharedVertexIsTakenAndTheFirstObstacleReadOnlyWhenThereIsOne) {
  NavGraph::Edge edge(0, 1, 4.0f, {});
  // Shares vertex 0, which is fraction 0 on the tested edge, so the smallest spot is nearest. The
  // next edge shares vertex 1 at fraction 1, where the largest spot wins.
  const NavGraph::Edge atVertex1(5, 0, 1.0f, {});
  const NavGraph::Edge atVertex2(1, 5, 1.0f, {});
  const std::array<float, 2> spots{0.3f, 0.7f};
  // No obstacles at all: nothing is read beyond the spots.
  EXPECT_EQ(edge.GetClosestIntersectionFromEdge(spots, atVertex1, false), 0.3f);
  EXPECT_EQ(edge.GetClosestIntersectionFromEdge(spots, atVertex2, false), 0.7f);
  // A single crossing at 0.5; the -1 is an empty slot and not an obstacle.
  const std::array<float, 2> obstacle{-1.0f, 0.5f};
  edge.AddObstacle(obstacle);
  EXPECT_EQ(edge.GetClosestIntersectionFromEdge(spots, atVertex1, false), 0.3f);  // 0.3 ≤ 0.5 + 0.2
  EXPECT_EQ(edge.GetClosestIntersectionFromEdge(spots, atVertex2, false), 0.7f);  // 0.7 ≥ 0.5 − 0.2
  const std::array<float, 2> far{0.75f, 0.8f};
  // Coming from fraction 0 the limit is 0.5 + 0.2 = 0.7, and the nearest spot at 0.75 is past it.
  // Ignoring obstacles lifts the limit, as the next line shows.
  EXPECT_EQ(edge.GetClosestIntersectionFromEdge(far, atVertex1, false), -1.0f);
  EXPECT_EQ(edge.GetClosestIntersectionFromEdge(far, atVertex1, true), 0.75f);
}

TEST(NavGraphSearchTest, ClosestIntersectionsSkipPairsWithAnObstacleStrictlyBetween) {
  NavGraph::Edge edge(0, 1, 4.0f, {});
  const std::array<float, 2> obstacle{0.4f, 0.6f};
  edge.AddObstacle(obstacle);
  EXPECT_EQ(edge.Obstacles(), (std::vector<float>{0.4f, 0.6f}));
  float p = 0, q = 0;
  const std::array<float, 2> left{0.1f, 0.3f};
  const std::array<float, 2> right{0.7f, 0.9f};
  edge.GetClosestIntersections(left, right, p, q);
  // Each left spot has both 0.4 and 0.6 between itself and each right spot, so no pair is left and
  // both outputs are overwritten with -1.
  EXPECT_EQ(p, -1.0f);
  EXPECT_EQ(q, -1.0f);
  const std::array<float, 2> touching{0.4f, 0.45f};
  edge.GetClosestIntersections(left, touching, p, q);  // 0.4 is on the obstacle, not between
  // The pair 0.3 and 0.4 has nothing strictly between and is the closest; 0.45 is ruled out
  // because 0.4 lies before it.
  EXPECT_EQ(p, 0.3f);
  EXPECT_EQ(q, 0.4f);
  // Removal goes by the values, so the same array that was added takes both crossings out again.
  edge.RemoveObstacle(obstacle);
  EXPECT_FALSE(edge.HasObstacles());
}

TEST(NavGraphSearchTest, DegenerateEdgesAreLeftOutOfCrossingsSnappingAndSearch) {
  // e1 joins two vertices at the same place.
  NavGraphScene scene;
  // Vertices 1 and 2 have different indices but the same coordinates, so e1 has length 0. e2 and
  // e3 both run from (4, 0) to (8, 0), each from one of those two vertices.
  scene.SetGraph({{0, 0}, {4, 0}, {4, 0}, {8, 0}}, {{0, 1}, {1, 2}, {2, 3}, {1, 3}});
  EXPECT_FALSE(scene.graph->EdgeUsable(1));
  auto* point = scene.AddPoint({4, 0}, 0.5f, true);
  for (const auto& entry : point->AffectedEdges().Entries()) EXPECT_NE(entry.edge, 1);
  // The circle around (4, 0) crosses e0, e2 and e3 once each.
  EXPECT_EQ(point->AffectedEdges().KeyCount(), 3);
  auto* agent = scene.AddAgent({4, 1});
  // All usable edges pass at distance 1 through (4, 0), the place where e1 lies, so the agent
  // could tie with it if it were not left out.
  EXPECT_NE(agent->EdgeIndex(), 1);
  EdgePositions onDegenerate;
  // A hand-made start on the degenerate edge, which no point or agent would produce. Even with
  // obstacles ignored the search must not leave from it.
  onDegenerate.Slot(1) = {-1.0f, 0.5f};
  EXPECT_EQ(scene.graph->GetPath(onDegenerate, point->AffectedEdges(), nullptr, true), kNoRoute);
}

TEST(NavGraphSearchTest, AGraphWithoutEdgesHasNoRoutes) {
  NavGraphScene scene;
  // Names the element type because the scene also accepts pairs of vertex indices as edges.
  scene.SetGraph({}, std::vector<NavGraph::Edge>{});
  auto* agent = scene.AddAgent({3, 3});
  // With no edge to snap to, the agent stays where it was put.
  EXPECT_EQ(NavGraphScene::PositionOf(*agent), (Vector2{3, 3}));
  auto* point = scene.AddPoint({0, 0}, 1.0f);
  PathStack path;
  EXPECT_EQ(scene.graph->GetPath(*agent, point->AffectedEdges(), &path), kNoRoute);
  EXPECT_TRUE(path.Empty());
}

// ---------------------------------------------------------------- points

// A star: e0 (0,0)-(4,0), e1 (0,0)-(0,4), e2 (0,0)-(−4,0).
class StarTest : public ::testing::Test {
 protected:
  StarTest() {
    scene.SetGraph({{0, 0}, {4, 0}, {0, 4}, {-4, 0}}, {{0, 1}, {0, 2}, {0, 3}});
    // Subscribes after the graph is set, so the counter starts at 0 for the points a test adds.
    EventManager::Instance()->AddEventListener(&counter, &BlockerCounter::OnNavGraphEvent);
  }
  // The event manager is shared by all tests and holds the counter's address. This body runs
  // before the members are destroyed, so no later event, including any raised while the scene goes
  // down, can reach a dead counter.
  ~StarTest() override { EventManager::Instance()->RemoveEventListener(&counter, &BlockerCounter::OnNavGraphEvent); }
  NavGraphScene scene;
  BlockerCounter counter;
};

TEST_F(StarTest, ACircleCrossingAnEdgeOnceGivesMinusOneAndTheParameter) {
  auto* point = scene.AddPoint({0, 0}, 1.0f);
  ASSERT_EQ(point->AffectedEdges().KeyCount(), 3);
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(point->AffectedEdges().KeyAt(e), e);
    // The circle is centred on the shared vertex, where each edge starts. It crosses at 1 of 4
    // units; the opposite crossing lies before the edge's start and becomes -1, which is stored
    // first.
    EXPECT_EQ(*point->AffectedEdges().Find(e), (EdgePositions::Slots{-1.0f, 0.25f}));
  }
  EXPECT_EQ(counter.count, 0);  // not an obstacle
  EXPECT_FALSE(scene.graph->Edges()[0].HasObstacles());
}

TEST_F(StarTest, AnObstacleCrossingThreeEdgesRaisesThreeEventsWhenEnabledAndOneWhenDisabled) {
  auto* point = scene.AddPoint({0, 0}, 1.0f, true);
  EXPECT_EQ(counter.count, 3);
  // The empty slot is not copied into the edge, which lists the real crossing alone.
  for (int e = 0; e < 3; ++e) EXPECT_EQ(scene.graph->Edges()[e].Obstacles(), (std::vector<float>{0.25f}));
  scene.world.Step();  // no move, no re-registration
  EXPECT_EQ(counter.count, 3);

  point->SetEnabled(false);
  // Disabling takes the point off all three edges under a single event, unlike enabling, which
  // raises one for each edge.
  EXPECT_EQ(counter.count, 4);
  EXPECT_TRUE(point->AffectedEdges().Empty());
  for (int e = 0; e < 3; ++e) EXPECT_FALSE(scene.graph->Edges()[e].HasObstacles());

  point->SetEnabled(true);
  // 3 for the first registration, 1 for the removal and 3 for registering again.
  EXPECT_EQ(counter.count, 7);
}

TEST_F(StarTest, TwoObstaclesAtOneSpotAreBothListedAndRemovedOneAtATime) {
  auto* first = scene.AddPoint({0, 0}, 1.0f, true);
  scene.AddPoint({0, 0}, 1.0f, true);
  // Crossings are kept with repeats. If equal values were merged, removing the first obstacle
  // would also unblock the edge for the second.
  EXPECT_EQ(scene.graph->Edges()[0].Obstacles(), (std::vector<float>{0.25f, 0.25f}));
  first->SetEnabled(false);
  EXPECT_EQ(scene.graph->Edges()[0].Obstacles(), (std::vector<float>{0.25f}));
}

TEST_F(StarTest, APointThatMovesIsRegisteredAgainInTheNextFrame) {
  auto* point = scene.AddPoint({2, 0}, 1.0f, true);  // e0 at 0.25 and 0.75
  EXPECT_EQ(*point->AffectedEdges().Find(0), (EdgePositions::Slots{0.25f, 0.75f}));
  EXPECT_EQ(counter.count, 1);

  // Changing the transform registers nothing by itself: the map and the edge's obstacles keep the
  // old place until the world steps.
  point->GetTransform().SetPosition({0, 2, 0});
  EXPECT_TRUE(point->AffectedEdges().ContainsKey(0));  // not before the next frame
  scene.world.Step();
  EXPECT_FALSE(point->AffectedEdges().ContainsKey(0));
  // The circle around (0, 2) cuts e1 at y 1 and 3 of 4, and is 2 away from e0, beyond its radius
  // of 1.
  EXPECT_EQ(*point->AffectedEdges().Find(1), (EdgePositions::Slots{0.25f, 0.75f}));
  EXPECT_FALSE(scene.graph->Edges()[0].HasObstacles());
  EXPECT_EQ(scene.graph->Edges()[1].Obstacles(), (std::vector<float>{0.25f, 0.75f}));
  EXPECT_EQ(counter.count, 3);  // one for the removal, one for the edge crossed now
}

TEST_F(StarTest, ACircleCrossingNothingHasAnEmptyMap) {
  auto* point = scene.AddPoint({10, 10}, 1.0f, true);
  EXPECT_TRUE(point->AffectedEdges().Empty());
  // No edge is crossed, so even an obstacle raises no event.
  EXPECT_EQ(counter.count, 0);
}

// ---------------------------------------------------------------- snapping

TEST(NavGraphAddAgentTest, SnapsToTheNearestPointOfTheNearestEdgeWithTheLowestIndexWinningTies) {
  NavGraphScene scene;
  scene.SetGraph({{0, 0}, {4, 0}, {0, 2}, {4, 2}}, {{0, 1}, {2, 3}});
  struct Case {
    Vector2 position;
    Vector2 snapped;
    int edge;
    float parameter;
  };
  // The last two positions lie beyond an edge's end and are clamped to it, giving fractions 0 and
  // 1. In the third, both edges are at distance 1 and the lower index wins.
  for (const Case& c : std::vector<Case>{{{1, -1}, {1, 0}, 0, 0.25f},
                                         {{3, 3}, {3, 2}, 1, 0.75f},
                                         {{2, 1}, {2, 0}, 0, 0.5f},  // equally near both
                                         {{-2, 0.5f}, {0, 0}, 0, 0.0f},
                                         {{6, 1.5f}, {4, 2}, 1, 1.0f}}) {
    Vector2 position = c.position;
    // AddAgent writes its results into the three variables it is given. The values of -1 match no
    // expected result, so an output left unwritten would be noticed.
    int edge = -1;
    float parameter = -1;
    scene.graph->AddAgent(position, edge, parameter);
    EXPECT_EQ(position, c.snapped) << c.position.x << ", " << c.position.y;
    EXPECT_EQ(edge, c.edge) << c.position.x << ", " << c.position.y;
    EXPECT_EQ(parameter, c.parameter) << c.position.x << ", " << c.position.y;
  }
}

}  // namespace
