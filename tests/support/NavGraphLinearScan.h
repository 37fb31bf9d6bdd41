/*
 * Finds the cheapest way from spots on some edges to spots on others. GetPath first looks for a
 * direct way along a single edge; failing that, it spreads from the start edges, always expanding
 * the nearest open edge, and notes for each edge where it was reached from. Walking those notes
 * back from the best end edge gives the route. The working arrays are reset in each search and
 * shared by its steps, so one object can run only one search at a time.
 */
#pragma once

// The path search written plainly, step by step as the graph's documentation describes it, with
// phase 2 selecting the next edge by a scan over all edges. NavGraph::GetPath must give exactly the
// same cost and the same route in every case; the differential test and the benchmark compare
// the two. It shares nothing with the graph's own search but the graph's data.
//
// Like the graph, it passes over degenerate edges (both vertices at one place), answers −1 for a spot
// array with no non-negative parameter, never pairs empty slots (−1) on one edge, reads an edge's first or last obstacle only when it has one,
// and stops walking back at an edge without origin or after as many steps as there are edges.

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "Vantor/Game/NavGraph/IEdgePositionMap.h"
#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/PathStack.h"

namespace support {

class NavGraphLinearScan {
 public:
  using NavGraph = Vantor::Game::NavGraph::NavGraph;
  using Edge = NavGraph::Edge;
  using Map = Vantor::Game::NavGraph::IEdgePositionMap;
  using PathStack = Vantor::Game::NavGraph::PathStack;
  static constexpr float kMax = std::numeric_limits<float>::max();

  // Keeps a reference and sizes the arrays once, so the graph must outlive this object and keep
  // its number of edges.
  explicit NavGraphLinearScan(const NavGraph& graph)
      : _graph(graph),
        _distances(graph.Edges().size()),
        _edgeVisited(graph.Edges().size()),
        _edgeOrigin(graph.Edges().size()),
        _edgeOriginVertex(graph.Edges().size()),
        _usable(graph.Edges().size()) {
    const auto& edges = graph.Edges();
    for (size_t e = 0; e < edges.size(); ++e) {
      // Compares places, not indices: two different vertices at one spot also make an edge
      // unusable.
      _usable[e] = !(graph.Vertices()[edges[e].Vertex1()] == graph.Vertices()[edges[e].Vertex2()]);
    }
  }

  // Returns the route's length, or kMax with an empty stack when there is none. Points are pushed
  // from the end back towards the start, and the start spot itself is not pushed. pathStack may be
  // null.
  float GetPath(const Map& startEdges, const Map& endEdges, PathStack* pathStack, bool ignoreObstacles) {
    const std::vector<Edge>& edges = _graph.Edges();
    const int edgeCount = static_cast<int>(edges.size());
    if (pathStack) pathStack->Clear();

    // Phase 1, same edge.
    for (int i = 0; i < startEdges.KeyCount(); ++i) {
      const int k = startEdges.KeyAt(i);
      if (!Usable(k) || !endEdges.ContainsKey(k)) continue;
      float p = 0.0f;
      float q = 0.0f;
      // The first start edge with an open pair wins, even if a later one is shorter. Obstacles
      // count here whatever ignoreObstacles says. With p 0.2, q 0.7 and length 10 the cost is 5.
      GetClosestIntersections(edges[k], startEdges.Positions(k), endEdges.Positions(k), p, q);
      if (p < 0.0f || q < 0.0f) continue;
      if (pathStack) pathStack->Push(PointAt(k, q));
      return std::abs(p - q) * edges[k].Length();
    }

    // Phase 2.
    for (int e = 0; e < edgeCount; ++e) {
      _distances[e] = kMax;
      _edgeVisited[e] = false;
      _edgeOrigin[e] = -1;
      _edgeOriginVertex[e] = -1;
    }
    for (int i = 0; i < startEdges.KeyCount(); ++i) {
      const int k = startEdges.KeyAt(i);
      if (Usable(k)) _distances[k] = 0.0f;
    }
    float best = kMax;
    int bestEdge = -1;
    engine::Vector2 endPoint{0.0f, 0.0f};
    const float blockedCost = ignoreObstacles ? NavGraph::BlockerDistance : kMax;

    for (;;) {
      // Select.
      int c = -1;
      for (int e = 0; e < edgeCount; ++e) {
        // While no end is found best is kMax, so unreached edges are expanded too; each is visited
        // once, which ends the loop. On equal distances the lowest index wins, which settles the
        // order among equal routes.
        if (!Usable(e) || _edgeVisited[e] || !(_distances[e] <= best)) continue;
        if (c < 0 || _distances[e] < _distances[c]) c = e;
      }
      if (c < 0) break;

      // Expand.
      const Edge& ce = edges[c];
      for (const int n : ce.RelatedEdges()) {
        if (!Usable(n)) continue;
        const Edge& ne = edges[n];
        const bool isEnd = endEdges.ContainsKey(n);
        // A visited end edge is looked at again, because another neighbour may reach its spot more
        // cheaply.
        if (_edgeVisited[n] && !isEnd) continue;
        const int u = GetCommonVertex(ce, ne);
        if (u == -1) continue;
        float cost;
        // Distance 0 marks a start edge, which is left from its spot rather than crossed whole.
        // With length 10 and t 0.3, Vertex1 costs 3 and Vertex2 costs 7.
        if (startEdges.ContainsKey(c) && _distances[c] == 0.0f) {
          const float t = GetClosestIntersectionFromEdge(ce, startEdges.Positions(c), ne, ignoreObstacles);
          if (t < 0.0f) {
            cost = kMax;
          } else {
            cost = ce.Length() * (u == ce.Vertex1() ? t : 1.0f - t);
          }
        } else {
          cost = _distances[c] + (!ce.Obstacles().empty() ? blockedCost : ce.Length());
        }
        float t2 = -1.0f;
        if (isEnd) {
          t2 = GetClosestIntersectionFromEdge(ne, endEdges.Positions(n), ce, ignoreObstacles);
          if (t2 < 0.0f) {
            // Lifts the cost to at least kMax, so it can never pass the strict test against best.
            cost += kMax;
          } else {
            cost += ne.Length() * (u == ne.Vertex1() ? t2 : 1.0f - t2);
          }
        }
        bool updated = false;
        // An equal cost replaces the origin, so the later of two equal ways is kept. The second
        // condition serves an edge that is both start and end with an obstacle between its spots:
        // its distance of 0 would otherwise refuse every way round.
        if (cost <= _distances[n] || (isEnd && _distances[n] == 0.0f)) {
          _distances[n] = cost;
          _edgeOrigin[n] = c;
          _edgeOriginVertex[n] = u;
          updated = true;
        }
        if (updated && isEnd && cost < best) {
          best = cost;
          bestEdge = n;
          if (t2 >= 0.0f) endPoint = PointAt(n, t2);
        }
      }
      _edgeVisited[c] = true;
    }

    if (bestEdge == -1) return kMax;
    if (!ignoreObstacles && !(_distances[bestEdge] < kMax)) return kMax;
    if (pathStack) {
      pathStack->Push(endPoint);
      // A route past a blocker costs at least BlockerDistance. Walking back, the first edge below
      // that is the blocked one nearest the start, and one kMax point is pushed between its two
      // ends to mark it.
      bool passed = _distances[bestEdge] < NavGraph::BlockerDistance;
      int e = bestEdge;
      for (int steps = 0; steps < edgeCount; ++steps) {
        if (ignoreObstacles && !passed && _distances[e] < NavGraph::BlockerDistance) {
          pathStack->Push(engine::Vector2{kMax, kMax});
          passed = true;
        }
        if (_edgeOriginVertex[e] == -1) break;
        pathStack->Push(_graph.Vertices()[_edgeOriginVertex[e]]);
        if (_edgeOrigin[e] == -1 || startEdges.ContainsKey(_edgeOrigin[e])) break;
        e = _edgeOrigin[e];
      }
    }
    return _distances[bestEdge];
  }

  // Tries self's Vertex1 first, so for edges sharing both ends the order of arguments decides: (3,
  // 7) with (7, 3) gives 3, swapped it gives 7.
  static int GetCommonVertex(const Edge& self, const Edge& other) {
    if (self.Vertex1() == other.Vertex1() || self.Vertex1() == other.Vertex2()) return self.Vertex1();
    if (self.Vertex2() == other.Vertex1() || self.Vertex2() == other.Vertex2()) return self.Vertex2();
    return -1;
  }

  // Leaves both positions at -1 when no pair is open. With spots 0.1 and 0.6 against 0.5 and an
  // obstacle at 0.55, the nearer pair is blocked and 0.1 with 0.5 is chosen.
  static void GetClosestIntersections(const Edge& self, std::span<const float> positions1,
                                      std::span<const float> positions2, float& position1, float& position2) {
    position1 = -1.0f;
    position2 = -1.0f;
    float bestGap = kMax;
    for (const float p1 : positions1) {
      for (const float p2 : positions2) {
        if (p1 < 0.0f || p2 < 0.0f) continue;  // empty slots are no spots
        if (!(std::abs(p1 - p2) < bestGap)) continue;
        bool blocked = false;
        for (const float o : self.Obstacles()) {
          if ((p1 < o && o < p2) || (p2 < o && o < p1)) blocked = true;
        }
        if (blocked) continue;
        position1 = p1;
        position2 = p2;
        bestGap = std::abs(p1 - p2);
      }
    }
  }

  // Picks the spot nearest the shared vertex, which needs positions in ascending order with empty
  // slots first, and obstacles in ascending order.
  static float GetClosestIntersectionFromEdge(const Edge& self, std::span<const float> sortedPositions,
                                              const Edge& other, bool ignoreObstacles) {
    const int shared = GetCommonVertex(self, other);
    const std::vector<float>& obstacles = self.Obstacles();
    float value = -1.0f;
    if (shared == self.Vertex1()) {
      for (const float position : sortedPositions) {
        if (position >= 0.0f) {
          value = position;
          break;
        }
      }
      if (value < 0.0f) return -1.0f;
      if (obstacles.empty() || ignoreObstacles) return value;
      // A spot may lie up to 0.2 of the edge beyond the first obstacle: with one at 0.5, 0.65
      // passes and 0.75 gives -1.
      return value <= obstacles.front() + 0.2f ? value : -1.0f;
    }
    if (!sortedPositions.empty()) value = sortedPositions[sortedPositions.size() - 1];
    if (value < 0.0f) return -1.0f;
    if (obstacles.empty() || ignoreObstacles) return value;
    return value >= obstacles.back() - 0.2f ? value : -1.0f;
  }

 private:
  // The range check also passes over map keys and neighbour entries that name no edge of the
  // graph.
  bool Usable(int e) const { return e >= 0 && e < static_cast<int>(_usable.size()) && _usable[e]; }
  engine::Vector2 PointAt(int e, float t) const {
    const Edge& edge = _graph.Edges()[e];
    const engine::Vector2 a = _graph.Vertices()[edge.Vertex1()];
    const engine::Vector2 b = _graph.Vertices()[edge.Vertex2()];
    return a + (b - a) * t;
  }

  const NavGraph& _graph;
  // Cost up to the vertex where the edge is entered, or up to the end spot for an end edge.
  std::vector<float> _distances;
  std::vector<char> _edgeVisited;
  std::vector<int> _edgeOrigin;
  std::vector<int> _edgeOriginVertex;
  std::vector<char> _usable;  // not degenerate
};

}  // namespace support
