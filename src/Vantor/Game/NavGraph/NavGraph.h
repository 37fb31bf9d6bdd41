#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "Vantor/Game/NavGraph/IEdgePositionMap.h"
#include "Vantor/Game/NavGraph/PathStack.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::NavGraph {

class NavGraphPoint;

// The level's navigation graph: 2D vertices joined by straight edges, along which units walk.
// Places on the graph are circles (NavGraphPoint) registered where they cross the edges; an obstacle
// point also blocks the edges it crosses. GetPath answers how far one set of edge spots is from
// another along the edges, and optionally the route.
//
// All arithmetic is in 32-bit floats. A cost of NoRoute (the largest float) means no route; any
// smaller value means reachable. Costs are world units, except that with obstacles ignored each
// crossed edge that carries obstacles counts BlockerDistance.
class NavGraph : public Utils::Singleton::SceneSingleton<NavGraph> {
 public:
  static constexpr float BlockerDistance = 1000.0f;
  static constexpr float NoRoute = std::numeric_limits<float>::max();
  // Pushed onto a route searched with obstacles ignored, right after the entry vertex of the first
  // blocked edge.
  static constexpr engine::Vector2 BlockerMarker{NoRoute, NoRoute};
  // Edge-parameter slack by which a start or end spot may lie past the nearest obstacle of its edge
  // and still be left or reached: a work spot at the obstacle itself stays reachable.
  static constexpr float ObstacleTolerance = 0.2f;

  // An authored edge; its index in the graph's edge list is its identity everywhere.
  class Edge {
   public:
    Edge() = default;
    Edge(int vertex1, int vertex2, float length, std::vector<int> relatedEdges);

    int Vertex1() const { return _vertex1; }
    int Vertex2() const { return _vertex2; }
    // The distance between the two vertices, in world units.
    float Length() const { return _length; }
    // Every edge sharing a vertex with this one (entries that share none are skipped).
    const std::vector<int>& RelatedEdges() const { return _relatedEdges; }
    // Edge parameters where obstacle circles cross this edge, ascending; one entry per crossing.
    const std::vector<float>& Obstacles() const { return _obstacles; }
    bool HasObstacles() const { return !_obstacles.empty(); }

    // Empties the obstacle list.
    void Init();
    // Adds each of the two values that is ≥ 0, then sorts. Removal takes one occurrence of each.
    void AddObstacle(std::span<const float> positions);
    void RemoveObstacle(std::span<const float> positions);

    // Vertex1 if `other` has it, else Vertex2 if `other` has it, else −1.
    int GetCommonVertex(const Edge& other) const;
    // The closest pair (p1 of positions1, p2 of positions2) with no obstacle strictly between them,
    // scanned in array order with a strictly smaller gap winning; (−1, −1) when every pair is blocked.
    void GetClosestIntersections(std::span<const float> positions1, std::span<const float> positions2,
                                 float& position1, float& position2) const;
    // The spot of `sortedPositions` nearest to the vertex shared with `other`, if it can be reached from
    // that vertex (up to ObstacleTolerance past the nearest obstacle); −1 otherwise.
    float GetClosestIntersectionFromEdge(std::span<const float> sortedPositions, const Edge& other,
                                         bool ignoreObstacles) const;
    // The same, with the shared vertex given as "this edge's Vertex1" or not.
    float ClosestIntersectionFromVertex(std::span<const float> sortedPositions, bool fromVertex1,
                                        bool ignoreObstacles) const;

    // "vertex1", "vertex2" (required), "length" and "relatedEdges" (computed when left out, checked when
    // given, by the graph that holds the edge).
    static void Describe(engine::TypeDescription<Edge>& d);
    bool LengthGiven() const { return !std::isnan(_length); }
    bool RelatedEdgesGiven() const { return _relatedEdgesGiven; }

   private:
    friend class NavGraph;
    const std::vector<int>& AuthoredRelatedEdges() const { return _relatedEdges; }
    void SetRelatedEdges(std::vector<int> related) {
      _relatedEdges = std::move(related);
      _relatedEdgesGiven = true;
    }

    int _vertex1 = 0;
    int _vertex2 = 0;
    float _length = std::numeric_limits<float>::quiet_NaN();
    std::vector<int> _relatedEdges;
    bool _relatedEdgesGiven = false;
    std::vector<float> _obstacles;
  };

  // Allocates the search's work areas (once) and empties every edge's obstacle list.
  void Init() override;

  // Registers where the point's circle crosses the edges; an obstacle point also blocks them and raises
  // one NavGraphEvent BlockersUpdated per crossed edge. RemovePoint undoes it (one event for an
  // obstacle) and empties the point's map.
  void AddPoint(NavGraphPoint& point);
  void RemovePoint(NavGraphPoint& point);

  // Snaps `position` to the nearest point of the nearest edge (the lowest index wins ties) and gives
  // that edge and the parameter on it. With no edges, edge 0, parameter 0 and `position` unchanged.
  void AddAgent(engine::Vector2& position, int& edgeIndex, float& edgePosition) const;

  // The cost of the cheapest route from any spot of `startEdges` to any spot of `endEdges`, NoRoute when
  // there is none. When `pathStack` is given it is cleared and, if a route exists, filled so that
  // popping it yields the route's points from the start outward, ending with the destination spot.
  // Searches allocate nothing; a search must not be started from inside another.
  float GetPath(const IEdgePositionMap& startEdges, const IEdgePositionMap& endEdges, PathStack* pathStack,
                bool ignoreObstacles = false);

  // A distance below which no route that GetPath finds while respecting obstacles can be, from any
  // spot of `startEdges` to any spot of `endEdges`: the straight line between the nearest two spots,
  // shortened by the most any authored length falls short of its edge's true length and by what
  // rounding of the summed floats could take off. Infinite when either map has no spot on an edge
  // the search uses. Lets a caller skip a search that cannot beat a route already found.
  double StraightLineBound(const IEdgePositionMap& startEdges, const IEdgePositionMap& endEdges) const;
  // The same, to spots gathered with AppendSpots (world positions in double precision).
  double StraightLineBound(const IEdgePositionMap& startEdges, std::span<const std::array<double, 2>> endSpots) const;
  void AppendSpots(const IEdgePositionMap& map, std::vector<std::array<double, 2>>& spots) const;

  // Replaces the graph (for graphs made in code rather than authored); re-runs Init when the graph is
  // already initialised. Obstacles and points registered before are forgotten.
  void SetGraph(std::vector<engine::Vector2> vertices, std::vector<Edge> edges);

  const std::vector<engine::Vector2>& Vertices() const { return _vertices; }
  const std::vector<Edge>& Edges() const { return _edges; }
  int EdgeCount() const { return static_cast<int>(_edges.size()); }
  // The point at parameter t of an edge.
  engine::Vector2 PointOnEdge(int edgeIndex, float t) const;
  // An edge whose vertices both exist and do not coincide; the search passes over any other.
  bool EdgeUsable(int edgeIndex) const;

  // "vertices" and "edges", both required. Content is checked: every edge's vertices exist and lie
  // apart, a given length is the distance between them, a given neighbour list names existing other
  // edges and lists every edge that shares a vertex. Lengths and neighbour lists left out are
  // computed when the graph is initialised.
  static void Describe(engine::TypeDescription<NavGraph>& d);
  // The content check on plain data; `where` is the graph's own place.
  static void CheckEdges(const std::vector<engine::Vector2>& vertices, const std::vector<Edge>& edges,
                         const engine::ReadContext& where);

 private:
  // A neighbour of an edge c as the search walks it: the edge n, the vertex u through which it is
  // entered, and where u lies on c and on n.
  struct Link {
    int edge;
    int vertex;
    bool vertexIsOwnFirst;        // u is c's Vertex1
    bool vertexIsOtherFirst;      // u is n's Vertex1
    bool otherSharedIsFirst;      // the vertex n shares with c, seen from n, is n's Vertex1
  };
  // A queued edge: its cost's bits above its index, so that one integer comparison orders by cost
  // then index (costs are never negative, and the bits of non-negative floats order as the floats).
  using QueueEntry = std::uint64_t;
  // The search's record of one edge. A record whose stamp is not the current search's is untouched
  // by it: no cost yet, not expanded, no origin, no start or end spot. Each search thus begins by
  // counting up the stamp instead of clearing every edge.
  struct SearchNode {
    float distance;
    std::int32_t origin;
    std::int32_t originVertex;
    std::uint32_t stamp;
    std::int32_t queueAt;  // its place in the queue, −1 when not queued
    std::uint8_t visited;
    std::uint8_t isStart;
    std::uint8_t isEnd;
  };

  // Fills the lengths and neighbour lists that were left out.
  void CompleteEdges();
  void PrepareSearch();
  // The queue holds each edge at most once, under its current cost: set (or change) an edge's
  // place, and take the first out.
  void QueueSet(float distance, int edge);
  void QueuePopFirst();
  void QueueMoveUp(size_t at, QueueEntry entry);
  void QueueMoveDown(size_t at, QueueEntry entry);
  static QueueEntry MakeQueueEntry(float distance, int edge);
  static float QueuedDistance(QueueEntry entry);
  static int QueuedEdge(QueueEntry entry) { return static_cast<int>(entry & 0xffffffffu); }
  // Starts a search: every record becomes untouched.
  void NewSearchStamp();
  // The edge's record, made fresh for this search on first touch.
  SearchNode& Node(size_t edge) {
    SearchNode& node = _nodes[edge];
    if (node.stamp != _stamp) node = {NoRoute, -1, -1, _stamp, -1, 0, 0, 0};
    return node;
  }

  std::vector<engine::Vector2> _vertices;
  std::vector<Edge> _edges;
  // Search work area, one record per edge (cost, expanded, origin edge and vertex, start or end
  // edge), stamped by the search that last wrote it.
  std::vector<SearchNode> _nodes;
  std::uint32_t _stamp = 0;

  // Fixed per graph: each edge's links (a flat list, _linkStart[c] .. _linkStart[c + 1]).
  std::vector<Link> _links;
  std::vector<std::int32_t> _linkStart;
  std::vector<std::uint8_t> _usable;
  // What StraightLineBound multiplies the straight distance by (at most 1).
  double _straightLineScale = 0.0;
  // Per search: the spots of the start and end maps' edges (read only where the record says so).
  std::vector<std::span<const float>> _startPositions;
  std::vector<std::span<const float>> _endPositions;
  // The edges to expand: a four-way heap ordered by cost then edge index, the order in which a scan
  // over all edges would take them.
  std::vector<QueueEntry> _queue;
  bool _initialised = false;
};

}  // namespace Vantor::Game::NavGraph
