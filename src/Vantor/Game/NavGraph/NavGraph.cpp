#include "Vantor/Game/NavGraph/NavGraph.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <sstream>
#include <string>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/NavGraph/NavGraphEvent.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/NavGraph/Vector2Projection.h"
#include "Vantor/Game/NavGraph/Vector2Utils.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"

// Costs, ties and the no-route value depend on every operation being rounded to float as written.
#if defined(__FAST_MATH__)
#error "the navigation graph must not be built with fast-math"
#endif

ENGINE_REGISTER_RECORD(Vantor::Game::NavGraph::NavGraph::Edge, "NavGraph.Edge")
ENGINE_REGISTER_COMPONENT(Vantor::Game::NavGraph::NavGraph, "NavGraph")

namespace Vantor::Game::NavGraph {

using engine::Vector2;

// ---------------------------------------------------------------- Edge

NavGraph::Edge::Edge(int vertex1, int vertex2, float length, std::vector<int> relatedEdges)
    : _vertex1(vertex1), _vertex2(vertex2), _length(length), _relatedEdges(std::move(relatedEdges)),
      _relatedEdgesGiven(true) {}

void NavGraph::Edge::Describe(engine::TypeDescription<Edge>& d) {
  d.Field("vertex1", &Edge::_vertex1);
  d.Field("vertex2", &Edge::_vertex2);
  d.Optional("length", &Edge::_length);
  d.Property("relatedEdges", &Edge::AuthoredRelatedEdges, &Edge::SetRelatedEdges);
}

// Initialising the graph again drops the obstacles here but leaves the points' own maps alone, so
// an obstacle blocks again only after another AddPoint.
void NavGraph::Edge::Init() { _obstacles.clear(); }

void NavGraph::Edge::AddObstacle(std::span<const float> positions) {
  for (size_t i = 0; i < 2 && i < positions.size(); ++i) {
    if (positions[i] >= 0.0f) _obstacles.push_back(positions[i]);
  }
  std::sort(_obstacles.begin(), _obstacles.end());
}

void NavGraph::Edge::RemoveObstacle(std::span<const float> positions) {
  for (size_t i = 0; i < 2 && i < positions.size(); ++i) {
    if (positions[i] < 0.0f) continue;
    // Exact float comparison works because RemovePoint passes the very slots that AddPoint stored;
    // a recomputed value might not be found. One copy is erased per slot.
    auto it = std::find(_obstacles.begin(), _obstacles.end(), positions[i]);
    if (it != _obstacles.end()) _obstacles.erase(it);
  }
  std::sort(_obstacles.begin(), _obstacles.end());
}

// When two edges share both vertices, this edge's first vertex wins, so the answer depends on
// which edge is asked: (1, 2) asked about (2, 1) gives 1, the other way round gives 2. Without a
// shared vertex the result is -1.
int NavGraph::Edge::GetCommonVertex(const Edge& other) const {
  if (_vertex1 == other._vertex1 || _vertex1 == other._vertex2) return _vertex1;
  if (_vertex2 == other._vertex1 || _vertex2 == other._vertex2) return _vertex2;
  return -1;
}

void NavGraph::Edge::GetClosestIntersections(std::span<const float> positions1, std::span<const float> positions2,
                                             float& position1, float& position2) const {
  position1 = -1.0f;
  position2 = -1.0f;
  float bestGap = NoRoute;
  for (const float p1 : positions1) {
    for (const float p2 : positions2) {
      // An empty slot (-1) is no spot: two empty slots would otherwise pair at a gap of 0 and hide
      // every real pair, so that points on one edge could not reach each other.
      if (p1 < 0.0f || p2 < 0.0f) continue;
      const float gap = std::abs(p1 - p2);
      if (!(gap < bestGap)) continue;
      // Obstacles are sorted: one lies strictly between the two when the first one above the lower
      // value is below the higher value.
      const float low = std::min(p1, p2);
      const float high = std::max(p1, p2);
      // Both comparisons are strict, so an obstacle exactly at one of the spots does not block.
      // Otherwise a circle that is itself an obstacle could not be left from its own crossings.
      auto above = std::upper_bound(_obstacles.begin(), _obstacles.end(), low);
      if (above != _obstacles.end() && *above < high) continue;
      position1 = p1;
      position2 = p2;
      bestGap = gap;
    }
  }
}

float NavGraph::Edge::GetClosestIntersectionFromEdge(std::span<const float> sortedPositions, const Edge& other,
                                                     bool ignoreObstacles) const {
  return ClosestIntersectionFromVertex(sortedPositions, GetCommonVertex(other) == _vertex1, ignoreObstacles);
}

// Gives the spot met first when walking in from one end of the edge, or -1 when there is none or
// an obstacle comes before it. The positions must be ascending with empty slots in front: {0.2,
// 0.7} gives 0.2 from vertex 1 and 0.7 from vertex 2, while {-1, 0.6} gives 0.6 from both.
float NavGraph::Edge::ClosestIntersectionFromVertex(std::span<const float> sortedPositions, bool fromVertex1,
                                                    bool ignoreObstacles) const {
  float value = -1.0f;
  if (fromVertex1) {
    for (const float position : sortedPositions) {
      if (position >= 0.0f) {
        value = position;
        break;
      }
    }
  } else if (!sortedPositions.empty()) {
    value = sortedPositions.back();
  }
  // An array without a non-negative spot has nothing to start from or reach.
  if (value < 0.0f) return -1.0f;
  if (_obstacles.empty() || ignoreObstacles) return value;
  // Obstacles are sorted, so the one nearest the starting vertex decides alone. The tolerance lets
  // a spot through that coincides with that obstacle, as an obstacle's own crossing does.
  if (fromVertex1) return value <= _obstacles.front() + ObstacleTolerance ? value : -1.0f;
  return value >= _obstacles.back() - ObstacleTolerance ? value : -1.0f;
}

// ---------------------------------------------------------------- graph

void NavGraph::Describe(engine::TypeDescription<NavGraph>& d) {
  d.Field("vertices", &NavGraph::_vertices);
  d.Field("edges", &NavGraph::_edges);
  d.Check([](const NavGraph& graph, const engine::ReadContext& where) {
    CheckEdges(graph._vertices, graph._edges, where);
  });
}

// CompleteEdges must run first, because PrepareSearch builds its links from the neighbour lists
// filled there. Until the flag is set, GetPath prepares the tables anew on every call.
void NavGraph::Init() {
  CompleteEdges();
  for (Edge& edge : _edges) edge.Init();
  PrepareSearch();
  _initialised = true;
}

// Before Init this only stores the data. Afterwards it rebuilds everything and clears the
// obstacles; edge indexes held by points and agents still refer to the old edges.
void NavGraph::SetGraph(std::vector<Vector2> vertices, std::vector<Edge> edges) {
  _vertices = std::move(vertices);
  _edges = std::move(edges);
  if (_initialised) Init();
}

// Reads the table that PrepareSearch fills, so that must have run for the current edges before a
// valid index is asked about.
bool NavGraph::EdgeUsable(int edgeIndex) const {
  return edgeIndex >= 0 && edgeIndex < EdgeCount() && _usable[static_cast<size_t>(edgeIndex)] != 0;
}

// Does no range check; the calls from GetPath pass only edges that EdgeUsable has accepted.
Vector2 NavGraph::PointOnEdge(int edgeIndex, float t) const {
  const Edge& edge = _edges[static_cast<size_t>(edgeIndex)];
  return Vector2::Lerp(_vertices[static_cast<size_t>(edge.Vertex1())], _vertices[static_cast<size_t>(edge.Vertex2())],
                       t);
}

void NavGraph::PrepareSearch() {
  const size_t count = _edges.size();
  const int vertexCount = static_cast<int>(_vertices.size());
  _nodes.assign(count, SearchNode{NoRoute, -1, -1, 0, -1, 0, 0, 0});
  _stamp = 0;
  _startPositions.assign(count, {});
  _endPositions.assign(count, {});

  _usable.assign(count, 0);
  for (size_t i = 0; i < count; ++i) {
    const Edge& edge = _edges[i];
    const bool inRange =
        edge.Vertex1() >= 0 && edge.Vertex1() < vertexCount && edge.Vertex2() >= 0 && edge.Vertex2() < vertexCount;
    _usable[i] = inRange && !(_vertices[static_cast<size_t>(edge.Vertex1())] ==
                              _vertices[static_cast<size_t>(edge.Vertex2())]);
  }

  // No route's cost is below its straight length times the smallest ratio of an edge's authored
  // length to its true one; the sum of up to one term per edge in floats loses at most a few
  // units in the last place per term, allowed for four times over.
  double ratio = 1.0;
  for (size_t i = 0; i < count; ++i) {
    if (!_usable[i]) continue;
    const Edge& edge = _edges[i];
    const Vector2 a = _vertices[static_cast<size_t>(edge.Vertex1())];
    const Vector2 b = _vertices[static_cast<size_t>(edge.Vertex2())];
    const double dx = static_cast<double>(b.x) - static_cast<double>(a.x);
    const double dy = static_cast<double>(b.y) - static_cast<double>(a.y);
    const double edgeRatio = static_cast<double>(edge.Length()) / std::sqrt(dx * dx + dy * dy);
    ratio = edgeRatio >= 0.0 ? std::min(ratio, edgeRatio) : 0.0;  // a length that is not a number allows nothing
  }
  _straightLineScale = std::max(0.0, ratio * (1.0 - static_cast<double>(count + 8) * 0x1p-22));

  // The neighbour lists as the search walks them, in authored order: entries that share no vertex,
  // name no edge or name an edge the search passes over are left out.
  _links.clear();
  _linkStart.assign(count + 1, 0);
  for (size_t c = 0; c < count; ++c) {
    _linkStart[c] = static_cast<std::int32_t>(_links.size());
    if (!_usable[c]) continue;
    const Edge& own = _edges[c];
    for (const int n : own.RelatedEdges()) {
      if (!EdgeUsable(n)) continue;
      const Edge& other = _edges[static_cast<size_t>(n)];
      const int u = own.GetCommonVertex(other);
      if (u < 0) continue;
      _links.push_back({n, u, u == own.Vertex1(), u == other.Vertex1(), other.GetCommonVertex(own) == other.Vertex1()});
    }
  }
  _linkStart[count] = static_cast<std::int32_t>(_links.size());
  // Every edge is queued at most once at a time.
  _queue.clear();
  _queue.reserve(count);
}

// Records where the point's circle crosses each usable edge. The point's map should hold no
// entries beforehand: a single crossing writes slot 1 only and relies on the -1 that a new entry
// has in slot 0.
void NavGraph::AddPoint(NavGraphPoint& point) {
  const Vector2 center = point.WorldCenter();
  const float radius = point.Radius();
  EdgePositions& map = point.MutableAffectedEdges();
  for (int e = 0; e < EdgeCount(); ++e) {
    if (!EdgeUsable(e)) continue;  // a degenerate edge has no parameters
    Edge& edge = _edges[static_cast<size_t>(e)];
    const Vector2 a = _vertices[static_cast<size_t>(edge.Vertex1())];
    const Vector2 b = _vertices[static_cast<size_t>(edge.Vertex2())];

    // The circle against the line through a and b: |a + d·s − c|² = r².
    const Vector2 d = b - a;
    const Vector2 f = a - center;
    // Coefficients of qa·s² + qb·s + qc = 0, with s running from 0 at a to 1 at b. For a = (0, 0),
    // b = (10, 0), centre (5, 0) and radius 2 they are 100, -100 and 21; the discriminant is 1600,
    // its root 40, and s is 0.3 and 0.7. EdgeUsable has ruled out coinciding ends, for which qa
    // would be 0.
    const float qa = Vector2::Dot(d, d);
    const float qb = 2.0f * Vector2::Dot(f, d);
    const float qc = Vector2::Dot(f, f) - radius * radius;
    const float discriminant = qb * qb - 4.0f * qa * qc;
    if (discriminant < 0.0f) continue;
    Vector2 crossings[2];
    int crossingCount = 0;
    // A circle that just touches the line has one crossing; the general branch would record the
    // same spot twice.
    if (discriminant == 0.0f) {
      crossings[crossingCount++] = a + d * (-qb / (2.0f * qa));
    } else {
      const float root = std::sqrt(discriminant);
      crossings[crossingCount++] = a + d * ((-qb - root) / (2.0f * qa));
      crossings[crossingCount++] = a + d * ((-qb + root) / (2.0f * qa));
    }

    // Only crossings within the edge's bounding box (bounds included) count.
    const float minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    const float minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    float parameters[2];
    int counted = 0;
    for (int i = 0; i < crossingCount; ++i) {
      const Vector2 p = crossings[i];
      // The quadratic describes the endless line, so crossings beyond the ends are dropped here.
      // On the edge from (0, 0) to (10, 0), a circle around (9, 0) with radius 2 crosses at x = 7
      // and x = 11, and only 7 counts. A circle that encloses the whole edge leaves no entry.
      if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) continue;
      parameters[counted++] = Vector2Utils::InverseLerp(a, b, p);
    }
    if (counted == 0) continue;

    EdgePositions::Slots& slots = map.Slot(e);
    if (counted == 1) {
      // The single spot goes into the last slot, behind the -1, which keeps the slots ascending as
      // ClosestIntersectionFromVertex expects.
      slots[1] = parameters[0];
    } else {
      slots[0] = parameters[0];
      slots[1] = parameters[1];
      if (slots[1] < slots[0]) std::swap(slots[0], slots[1]);
    }
    if (point.Obstacle()) {
      edge.AddObstacle(slots);
      // Sent once for each crossed edge, as soon as that edge holds the obstacle; RemovePoint
      // sends a single event after all its edges are done.
      if (auto* bus = Common::Events::EventManager::ExistingInstance()) {
        bus->DispatchEvent(NavGraphEvent(NavGraphEventType::BlockersUpdated, this));
      }
    }
  }
}

// Takes the obstacles off the edges before the map is cleared, as the map holds the only values
// that RemoveObstacle can match. The point must still report the same Obstacle value as when it
// was added, or its obstacles stay behind on the edges.
void NavGraph::RemovePoint(NavGraphPoint& point) {
  EdgePositions& map = point.MutableAffectedEdges();
  if (point.Obstacle()) {
    for (const EdgePositions::Entry& entry : map.Entries()) {
      // The graph may have been replaced by a smaller one since the point was added, so stored
      // indexes are checked.
      if (entry.edge >= 0 && entry.edge < EdgeCount()) _edges[static_cast<size_t>(entry.edge)].RemoveObstacle(entry.slots);
    }
    if (auto* bus = Common::Events::EventManager::ExistingInstance()) {
      bus->DispatchEvent(NavGraphEvent(NavGraphEventType::BlockersUpdated, this));
    }
  }
  map.Clear();
}

// Moves the position to the nearest spot on any usable edge and reports that edge and the
// parameter on it. Among equally near edges the lowest index wins. Without a usable edge the
// position is unchanged and the outputs are 0 and 0, so edge 0 alone does not prove that an edge
// was found.
void NavGraph::AddAgent(Vector2& position, int& edgeIndex, float& edgePosition) const {
  edgeIndex = 0;
  edgePosition = 0.0f;
  float bestDistance = NoRoute;
  bool found = false;
  Vector2 nearest = position;
  for (int e = 0; e < EdgeCount(); ++e) {
    if (!EdgeUsable(e)) continue;  // a degenerate edge has no parameters
    const Edge& edge = _edges[static_cast<size_t>(e)];
    const Vector2 a = _vertices[static_cast<size_t>(edge.Vertex1())];
    const Vector2 b = _vertices[static_cast<size_t>(edge.Vertex2())];
    const Vector2 candidate = Vector2Projection::ProjectOnLineSegment(position, a, b);
    const float distance = Vector2::Distance(position, candidate);
    if (distance < bestDistance) {
      bestDistance = distance;
      edgeIndex = e;
      nearest = candidate;
      found = true;
    }
  }
  if (!found) return;
  const Edge& edge = _edges[static_cast<size_t>(edgeIndex)];
  edgePosition = Vector2Utils::InverseLerp(_vertices[static_cast<size_t>(edge.Vertex1())],
                                           _vertices[static_cast<size_t>(edge.Vertex2())], nearest);
  position = nearest;
}

// ---------------------------------------------------------------- search

namespace {
constexpr size_t kNavGraphQueueWays = 4;
}  // namespace

NavGraph::QueueEntry NavGraph::MakeQueueEntry(float distance, int edge) {
  const float positive = distance + 0.0f;  // −0 becomes +0, whose bits order with the others
  return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(positive)) << 32) |
         static_cast<std::uint32_t>(edge);
}

float NavGraph::QueuedDistance(QueueEntry entry) {
  return std::bit_cast<float>(static_cast<std::uint32_t>(entry >> 32));
}

void NavGraph::QueueMoveUp(size_t at, QueueEntry entry) {
  while (at > 0) {
    const size_t parent = (at - 1) / kNavGraphQueueWays;
    const QueueEntry above = _queue[parent];
    if (!(entry < above)) break;
    _queue[at] = above;
    _nodes[static_cast<size_t>(QueuedEdge(above))].queueAt = static_cast<std::int32_t>(at);
    at = parent;
  }
  _queue[at] = entry;
  _nodes[static_cast<size_t>(QueuedEdge(entry))].queueAt = static_cast<std::int32_t>(at);
}

void NavGraph::QueueMoveDown(size_t at, QueueEntry entry) {
  const size_t size = _queue.size();
  for (;;) {
    const size_t first = kNavGraphQueueWays * at + 1;
    if (first >= size) break;
    const size_t last = std::min(first + kNavGraphQueueWays, size);
    size_t least = first;
    QueueEntry leastEntry = _queue[first];
    for (size_t child = first + 1; child < last; ++child) {
      const QueueEntry candidate = _queue[child];
      const bool smaller = candidate < leastEntry;
      least = smaller ? child : least;
      leastEntry = smaller ? candidate : leastEntry;
    }
    if (!(leastEntry < entry)) break;
    _queue[at] = leastEntry;
    _nodes[static_cast<size_t>(QueuedEdge(leastEntry))].queueAt = static_cast<std::int32_t>(at);
    at = least;
  }
  _queue[at] = entry;
  _nodes[static_cast<size_t>(QueuedEdge(entry))].queueAt = static_cast<std::int32_t>(at);
}

void NavGraph::QueueSet(float distance, int edge) {
  const QueueEntry entry = MakeQueueEntry(distance, edge);
  SearchNode& node = _nodes[static_cast<size_t>(edge)];
  if (node.queueAt < 0) {
    _queue.push_back(entry);
    QueueMoveUp(_queue.size() - 1, entry);
    return;
  }
  const size_t at = static_cast<size_t>(node.queueAt);
  if (entry < _queue[at]) {
    QueueMoveUp(at, entry);
  } else {
    QueueMoveDown(at, entry);
  }
}

void NavGraph::QueuePopFirst() {
  _nodes[static_cast<size_t>(QueuedEdge(_queue.front()))].queueAt = -1;
  const QueueEntry last = _queue.back();
  _queue.pop_back();
  if (!_queue.empty()) QueueMoveDown(0, last);
}

void NavGraph::AppendSpots(const IEdgePositionMap& map, std::vector<std::array<double, 2>>& spots) const {
  if (_usable.size() != _edges.size()) return;  // not prepared for searching yet
  const int keyCount = map.KeyCount();
  for (int i = 0; i < keyCount; ++i) {
    const int k = map.KeyAt(i);
    if (!EdgeUsable(k)) continue;  // the search never starts or ends there
    const Edge& edge = _edges[static_cast<size_t>(k)];
    const Vector2 a = _vertices[static_cast<size_t>(edge.Vertex1())];
    const Vector2 b = _vertices[static_cast<size_t>(edge.Vertex2())];
    for (const float t : map.Positions(k)) {
      if (!(t >= 0.0f)) continue;
      const double s = static_cast<double>(t);
      spots.push_back({static_cast<double>(a.x) + (static_cast<double>(b.x) - a.x) * s,
                       static_cast<double>(a.y) + (static_cast<double>(b.y) - a.y) * s});
    }
  }
}

double NavGraph::StraightLineBound(const IEdgePositionMap& startEdges,
                                   std::span<const std::array<double, 2>> endSpots) const {
  if (_usable.size() != _edges.size()) return 0.0;  // not prepared for searching: no bound known
  double nearest = std::numeric_limits<double>::infinity();
  const int keyCount = startEdges.KeyCount();
  for (int i = 0; i < keyCount; ++i) {
    const int k = startEdges.KeyAt(i);
    if (!EdgeUsable(k)) continue;
    const Edge& edge = _edges[static_cast<size_t>(k)];
    const Vector2 a = _vertices[static_cast<size_t>(edge.Vertex1())];
    const Vector2 b = _vertices[static_cast<size_t>(edge.Vertex2())];
    for (const float t : startEdges.Positions(k)) {
      if (!(t >= 0.0f)) continue;
      const double s = static_cast<double>(t);
      const double x = static_cast<double>(a.x) + (static_cast<double>(b.x) - a.x) * s;
      const double y = static_cast<double>(a.y) + (static_cast<double>(b.y) - a.y) * s;
      for (const auto& spot : endSpots) {
        const double dx = spot[0] - x;
        const double dy = spot[1] - y;
        nearest = std::min(nearest, dx * dx + dy * dy);
      }
    }
  }
  if (nearest == std::numeric_limits<double>::infinity()) return nearest;
  return std::sqrt(nearest) * _straightLineScale;
}

double NavGraph::StraightLineBound(const IEdgePositionMap& startEdges, const IEdgePositionMap& endEdges) const {
  std::vector<std::array<double, 2>> spots;
  AppendSpots(endEdges, spots);
  return StraightLineBound(startEdges, spots);
}

void NavGraph::NewSearchStamp() {
  if (++_stamp == 0) {
    // Once in four billion searches the stamps go round: every record is made untouched again.
    for (SearchNode& node : _nodes) node.stamp = 0;
    _stamp = 1;
  }
}

float NavGraph::GetPath(const IEdgePositionMap& startEdges, const IEdgePositionMap& endEdges, PathStack* pathStack,
                        bool ignoreObstacles) {
  if (pathStack) pathStack->Clear();
  if (!_initialised) PrepareSearch();

  // Phase 1: start and destination on one edge, with no obstacle between them.
  const int startKeyCount = startEdges.KeyCount();
  for (int i = 0; i < startKeyCount; ++i) {
    const int k = startEdges.KeyAt(i);
    if (!EdgeUsable(k) || !endEdges.ContainsKey(k)) continue;
    const Edge& edge = _edges[static_cast<size_t>(k)];
    float p = -1.0f;
    float q = -1.0f;
    edge.GetClosestIntersections(startEdges.Positions(k), endEdges.Positions(k), p, q);
    if (p < 0.0f || q < 0.0f) continue;
    if (pathStack) pathStack->Push(PointOnEdge(k, q));
    return std::abs(p - q) * edge.Length();
  }

  // Phase 2: a shortest-path search whose nodes are edges and whose costs are walking distances.
  NewSearchStamp();
  _queue.clear();
  for (int i = 0; i < startKeyCount; ++i) {
    const int k = startEdges.KeyAt(i);
    if (!EdgeUsable(k)) continue;
    SearchNode& node = Node(static_cast<size_t>(k));
    if (node.isStart) continue;
    node.isStart = 1;
    node.distance = 0.0f;
    _startPositions[static_cast<size_t>(k)] = startEdges.Positions(k);
    QueueSet(0.0f, k);
  }
  const int endKeyCount = endEdges.KeyCount();
  for (int i = 0; i < endKeyCount; ++i) {
    const int k = endEdges.KeyAt(i);
    if (!EdgeUsable(k)) continue;
    SearchNode& node = Node(static_cast<size_t>(k));
    if (node.isEnd) continue;
    node.isEnd = 1;
    _endPositions[static_cast<size_t>(k)] = endEdges.Positions(k);
  }

  float best = NoRoute;
  int bestEdge = -1;
  Vector2 endPoint{0.0f, 0.0f};
  const float blockedCost = ignoreObstacles ? BlockerDistance : NoRoute;

  while (!_queue.empty()) {
    const QueueEntry top = _queue.front();
    const size_t c = static_cast<size_t>(QueuedEdge(top));
    SearchNode& current = _nodes[c];  // queued edges are touched already
    // Edges farther than the best route found are never taken. Edges no route has reached (and any
    // at the no-route value) would be taken only while nothing is found, and expanding them cannot
    // find anything; the search ends there.
    const float topDistance = QueuedDistance(top);
    if (!(topDistance <= best) || topDistance >= NoRoute) break;
    QueuePopFirst();

    const Edge& own = _edges[c];
    // Walking the whole of this edge; any obstacle anywhere on it counts.
    const float ownStep = own.HasObstacles() ? blockedCost : own.Length();
    const Link* link = _links.data() + _linkStart[c];
    const Link* const linkEnd = _links.data() + _linkStart[c + 1];
    for (; link != linkEnd; ++link) {
      const size_t n = static_cast<size_t>(link->edge);
      SearchNode& neighbour = Node(n);
      const bool isEnd = neighbour.isEnd != 0;
      if (neighbour.visited && !isEnd) continue;

      // The cost of reaching the shared vertex: from the start spot on a start edge not yet entered
      // again, otherwise the whole of this edge. (Read afresh for every neighbour: a stray entry
      // naming the edge itself may have changed its cost.)
      float cost;
      if (current.isStart && current.distance == 0.0f) {
        const float t = own.ClosestIntersectionFromVertex(_startPositions[c], link->vertexIsOwnFirst, ignoreObstacles);
        cost = t < 0.0f ? NoRoute : own.Length() * (link->vertexIsOwnFirst ? t : 1.0f - t);
      } else {
        cost = current.distance + ownStep;
      }
      // On an end edge, the walk on from the shared vertex to the destination spot.
      float t2 = -1.0f;
      if (isEnd) {
        const Edge& other = _edges[n];
        t2 = other.ClosestIntersectionFromVertex(_endPositions[n], link->otherSharedIsFirst, ignoreObstacles);
        cost += t2 < 0.0f ? NoRoute : other.Length() * (link->vertexIsOtherFirst ? t2 : 1.0f - t2);
      }

      // Equal costs replace the earlier origin; an end edge that is also a start edge takes any cost.
      if (!(cost <= neighbour.distance || (isEnd && neighbour.distance == 0.0f))) continue;
      neighbour.distance = cost;
      neighbour.origin = static_cast<std::int32_t>(c);
      neighbour.originVertex = link->vertex;
      // A queued edge moves to its new cost. One not queued is queued when it could still be taken;
      // the edge being expanded (named among its own neighbours by a stray entry) is not queued again.
      if (neighbour.queueAt >= 0) {
        QueueSet(cost, static_cast<int>(n));
      } else if (!neighbour.visited && n != c && cost <= best && cost < NoRoute) {
        QueueSet(cost, static_cast<int>(n));
      }
      if (isEnd && cost < best) {
        best = cost;
        bestEdge = static_cast<int>(n);
        if (t2 >= 0.0f) endPoint = PointOnEdge(static_cast<int>(n), t2);
      }
    }
    current.visited = 1;
  }
  // What is left queued is dropped; the stamp of the next search makes its places void.
  _queue.clear();

  if (bestEdge < 0) return NoRoute;
  const SearchNode& bestNode = _nodes[static_cast<size_t>(bestEdge)];
  if (!ignoreObstacles && !(bestNode.distance < NoRoute)) return NoRoute;

  if (pathStack) {
    pathStack->Push(endPoint);
    bool passed = bestNode.distance < BlockerDistance;
    size_t e = static_cast<size_t>(bestEdge);
    // Origins can be replaced after an edge was passed through; a walk back longer than the edge
    // count has gone round a loop, and one that finds no origin has nowhere further to go.
    for (int steps = 0; steps < EdgeCount(); ++steps) {
      const SearchNode& node = Node(e);
      if (ignoreObstacles && !passed && node.distance < BlockerDistance) {
        pathStack->Push(BlockerMarker);
        passed = true;
      }
      const int vertex = node.originVertex;
      if (vertex < 0) break;
      pathStack->Push(_vertices[static_cast<size_t>(vertex)]);
      const int origin = node.origin;
      if (origin < 0 || startEdges.ContainsKey(origin)) break;
      e = static_cast<size_t>(origin);
    }
  }
  return bestNode.distance;
}

// ---------------------------------------------------------------- content

namespace {
std::string Number(float value) {
  std::ostringstream text;
  // Nine significant digits tell any two different floats apart, so a rejected length is not
  // printed as the same number as the distance.
  text.precision(9);
  text << value;
  return text.str();
}

bool LengthMatches(float length, float distance) {
  // The tolerance grows with the distance but does not shrink below that for 1: a distance of 50
  // allows 0.005, one of 0.2 allows 0.0001.
  return std::abs(length - distance) <= 1e-4f * std::max(1.0f, distance);
}
}  // namespace

// Fills in what the author left out: lengths from the vertex distance, neighbour lists by
// comparing every pair of edges. Edges with a vertex out of range keep their length, since there
// is nothing to measure.
void NavGraph::CompleteEdges() {
  const int vertexCount = static_cast<int>(_vertices.size());
  const int edgeCount = EdgeCount();
  auto inRange = [&](const Edge& edge) {
    return edge._vertex1 >= 0 && edge._vertex1 < vertexCount && edge._vertex2 >= 0 && edge._vertex2 < vertexCount;
  };
  for (Edge& edge : _edges) {
    if (!edge.LengthGiven() && inRange(edge)) {
      edge._length = Vector2::Distance(_vertices[static_cast<size_t>(edge._vertex1)],
                                       _vertices[static_cast<size_t>(edge._vertex2)]);
    }
  }
  for (int i = 0; i < edgeCount; ++i) {
    Edge& edge = _edges[static_cast<size_t>(i)];
    if (edge._relatedEdgesGiven) continue;
    edge._relatedEdges.clear();
    for (int j = 0; j < edgeCount; ++j) {
      if (j != i && edge.GetCommonVertex(_edges[static_cast<size_t>(j)]) >= 0) edge._relatedEdges.push_back(j);
    }
    // Marks the computed list as given, so a later Init keeps it instead of building it again.
    edge._relatedEdgesGiven = true;
  }
}

// Reports every problem it finds rather than stopping at the first. The first pass checks vertices
// and lengths, the second the given neighbour lists; edges without two distinct, existing vertices
// are left out of the second, so one mistake does not cause a chain of further errors.
void NavGraph::CheckEdges(const std::vector<Vector2>& vertices, const std::vector<Edge>& edges,
                          const engine::ReadContext& where) {
  const engine::ReadContext edgesAt = where.At("edges");
  const int vertexCount = static_cast<int>(vertices.size());
  const int edgeCount = static_cast<int>(edges.size());
  std::vector<bool> valid(edges.size(), true);
  for (int i = 0; i < edgeCount; ++i) {
    const Edge& edge = edges[static_cast<size_t>(i)];
    const engine::ReadContext at = edgesAt.At(static_cast<size_t>(i));
    for (const auto& [key, vertex] : {std::pair{"vertex1", edge._vertex1}, std::pair{"vertex2", edge._vertex2}}) {
      if (vertex < 0 || vertex >= vertexCount) {
        at.At(key).Error("no vertex " + std::to_string(vertex) + " (the graph has " + std::to_string(vertexCount) +
                         " vertices)");
        valid[static_cast<size_t>(i)] = false;
      }
    }
    if (!valid[static_cast<size_t>(i)]) continue;
    const Vector2 a = vertices[static_cast<size_t>(edge._vertex1)];
    const Vector2 b = vertices[static_cast<size_t>(edge._vertex2)];
    if (a == b) {
      at.Error("the edge's vertices " + std::to_string(edge._vertex1) + " and " + std::to_string(edge._vertex2) +
               " are at the same place; an edge needs a length");
      valid[static_cast<size_t>(i)] = false;
      continue;
    }
    const float distance = Vector2::Distance(a, b);
    // A wrong length is reported but leaves the edge valid, so its neighbours are still checked.
    if (edge.LengthGiven() && !LengthMatches(edge._length, distance)) {
      at.At("length").Error("the length " + Number(edge._length) + " is not the distance between the vertices (" +
                            Number(distance) + ")");
    }
  }

  for (int i = 0; i < edgeCount; ++i) {
    const Edge& edge = edges[static_cast<size_t>(i)];
    // Omitted lists need no check, as CompleteEdges derives them from the vertices.
    if (!edge.RelatedEdgesGiven() || !valid[static_cast<size_t>(i)]) continue;
    const engine::ReadContext at = edgesAt.At(static_cast<size_t>(i)).At("relatedEdges");
    const std::vector<int>& given = edge._relatedEdges;
    for (size_t k = 0; k < given.size(); ++k) {
      if (given[k] < 0 || given[k] >= edgeCount) {
        at.At(k).Error("no edge " + std::to_string(given[k]) + " (the graph has " + std::to_string(edgeCount) +
                       " edges)");
      } else if (given[k] == i) {
        at.At(k).Error("the edge lists itself as its neighbour");
      }
    }
    for (int j = 0; j < edgeCount; ++j) {
      if (j == i || !valid[static_cast<size_t>(j)]) continue;
      const int shared = edge.GetCommonVertex(edges[static_cast<size_t>(j)]);
      // A given list must name every valid edge that shares a vertex. Entries that share none are
      // not reported; PrepareSearch leaves them out of the links.
      if (shared >= 0 && std::find(given.begin(), given.end(), j) == given.end()) {
        at.Error("misses edge " + std::to_string(j) + ", which shares vertex " + std::to_string(shared) +
                 " with this edge");
      }
    }
  }
}

}  // namespace Vantor::Game::NavGraph
