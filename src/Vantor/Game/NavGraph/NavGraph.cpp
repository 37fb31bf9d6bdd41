/*
 * Finds shortest walking routes over a graph of straight edges, where start and destination are
 * spots along edges rather than vertices. Init completes the authored edges, clears their
 * obstacles and lets PrepareSearch flatten the neighbour lists into one link table. AddPoint turns
 * a circle into edge parameters and, for an obstacle, stores them on the edges, where GetPath
 * reads them. GetPath works in scratch arrays that belong to the graph, so two searches must not
 * run on one graph at the same time.
 */
#include "Vantor/Game/NavGraph/NavGraph.h"

#include <algorithm>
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
  _distances.assign(count, NoRoute);
  _edgeVisited.assign(count, 0);
  _edgeOrigin.assign(count, -1);
  _edgeOriginVertex.assign(count, -1);
  _isStart.assign(count, 0);
  _isEnd.assign(count, 0);
  _startPositions.assign(count, {});
  _endPositions.assign(count, {});
  _markedKeys.clear();
  // An edge is marked at most once as a start and once as an end, hence twice the edge count.
  _markedKeys.reserve(2 * count);

  _usable.assign(count, 0);
  for (size_t i = 0; i < count; ++i) {
    const Edge& edge = _edges[i];
    const bool inRange =
        edge.Vertex1() >= 0 && edge.Vertex1() < vertexCount && edge.Vertex2() >= 0 && edge.Vertex2() < vertexCount;
    // Vertices at the same place give the edge no direction, so a position along it could not be
    // expressed as a parameter.
    _usable[i] = inRange && !(_vertices[static_cast<size_t>(edge.Vertex1())] ==
                              _vertices[static_cast<size_t>(edge.Vertex2())]);
  }

  // The neighbour lists as the search walks them, in authored order: entries that share no vertex,
  // name no edge or name an edge the search passes over are left out.
  _links.clear();
  // The links of edge c run from _linkStart[c] up to _linkStart[c + 1]; the extra last element
  // closes the final range. Edges with 2, 0 and 3 links give 0, 2, 2, 5. An unusable edge gets an
  // empty range.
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
      // The last two flags can differ only when the edges share both vertices: for own (1, 2) and
      // other (2, 1) the shared vertex is 1, the other's second, while the other edge asked in
      // turn names 2, its first.
      _links.push_back({n, u, u == own.Vertex1(), u == other.Vertex1(), other.GetCommonVertex(own) == other.Vertex1()});
    }
  }
  _linkStart[count] = static_cast<std::int32_t>(_links.size());
  // Every start edge and every relaxation adds at most one entry.
  _queue.clear();
  _queue.reserve(count + _links.size());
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
// The queue is a binary min-heap on (distance, edge index): the smallest distance first and, among
// equal distances, the lowest edge index, the order in which a scan over all edges would take them.
inline bool After(float distanceA, int edgeA, float distanceB, int edgeB) {
  return distanceA > distanceB || (distanceA == distanceB && edgeA > edgeB);
}
}  // namespace

// Moves larger parents down until the new entry's place is free, then writes it once. Entries are
// never updated in place: an edge queued at 9 and later reached at 6 is in the queue twice, the 6
// comes out first, and GetPath discards the 9 as stale.
void NavGraph::PushQueue(float distance, int edge) {
  _queue.push_back({distance, edge});
  size_t child = _queue.size() - 1;
  while (child > 0) {
    const size_t parent = (child - 1) / 2;
    if (!After(_queue[parent].distance, _queue[parent].edge, distance, edge)) break;
    _queue[child] = _queue[parent];
    child = parent;
  }
  _queue[child] = {distance, edge};
}

// Needs a non-empty queue. The last entry is taken out and sinks from the root, with the smaller
// child moving up at each level, until no child comes before it.
void NavGraph::PopQueue() {
  const QueueEntry last = _queue.back();
  _queue.pop_back();
  const size_t size = _queue.size();
  if (size == 0) return;
  size_t hole = 0;
  for (;;) {
    size_t child = 2 * hole + 1;
    if (child >= size) break;
    if (child + 1 < size && After(_queue[child].distance, _queue[child].edge, _queue[child + 1].distance,
                                  _queue[child + 1].edge)) {
      ++child;
    }
    if (!After(last.distance, last.edge, _queue[child].distance, _queue[child].edge)) break;
    _queue[hole] = _queue[child];
    hole = child;
  }
  _queue[hole] = last;
}

// Returns the walking distance, or NoRoute when the destination cannot be reached. The path is
// pushed from the destination back, so the waypoint nearest the start is pushed last; the start
// spot itself is not included. With ignoreObstacles, crossing an edge that has obstacles costs
// BlockerDistance instead of being impossible, and a BlockerMarker shows where the route becomes
// blocked.
float NavGraph::GetPath(const IEdgePositionMap& startEdges, const IEdgePositionMap& endEdges, PathStack* pathStack,
                        bool ignoreObstacles) {
  if (pathStack) pathStack->Clear();
  if (!_initialised) PrepareSearch();

  // Phase 1: start and destination on one edge, with no obstacle between them.
  const int startKeyCount = startEdges.KeyCount();
  for (int i = 0; i < startKeyCount; ++i) {
    const int k = startEdges.KeyAt(i);
    // The first shared edge with an open pair settles the result without comparing further edges.
    // Obstacles count here even with ignoreObstacles, so a blocked pair goes on to the search
    // below.
    if (!EdgeUsable(k) || !endEdges.ContainsKey(k)) continue;
    const Edge& edge = _edges[static_cast<size_t>(k)];
    float p = -1.0f;
    float q = -1.0f;
    edge.GetClosestIntersections(startEdges.Positions(k), endEdges.Positions(k), p, q);
    if (p < 0.0f || q < 0.0f) continue;
    if (pathStack) pathStack->Push(PointOnEdge(k, q));
    // Parameters are fractions of the edge: 0.2 to 0.7 on an edge of length 10 is a walk of 5.
    return std::abs(p - q) * edge.Length();
  }

  // Phase 2: a shortest-path search whose nodes are edges and whose costs are walking distances.
  std::fill(_distances.begin(), _distances.end(), NoRoute);
  std::fill(_edgeVisited.begin(), _edgeVisited.end(), std::uint8_t{0});
  std::fill(_edgeOrigin.begin(), _edgeOrigin.end(), -1);
  std::fill(_edgeOriginVertex.begin(), _edgeOriginVertex.end(), -1);
  _queue.clear();
  _markedKeys.clear();
  for (int i = 0; i < startKeyCount; ++i) {
    const int k = startEdges.KeyAt(i);
    if (!EdgeUsable(k) || _isStart[static_cast<size_t>(k)]) continue;
    _isStart[static_cast<size_t>(k)] = 1;
    // This span views the caller's map, which must stay unchanged until the search ends.
    _startPositions[static_cast<size_t>(k)] = startEdges.Positions(k);
    _distances[static_cast<size_t>(k)] = 0.0f;
    _markedKeys.push_back(k);
    PushQueue(0.0f, k);
  }
  const int endKeyCount = endEdges.KeyCount();
  for (int i = 0; i < endKeyCount; ++i) {
    const int k = endEdges.KeyAt(i);
    if (!EdgeUsable(k) || _isEnd[static_cast<size_t>(k)]) continue;
    _isEnd[static_cast<size_t>(k)] = 1;
    _endPositions[static_cast<size_t>(k)] = endEdges.Positions(k);
    _markedKeys.push_back(k);
  }

  float best = NoRoute;
  int bestEdge = -1;
  Vector2 endPoint{0.0f, 0.0f};
  // What crossing a whole edge with obstacles costs, in place of its length.
  const float blockedCost = ignoreObstacles ? BlockerDistance : NoRoute;

  while (!_queue.empty()) {
    const QueueEntry top = _queue.front();
    const size_t c = static_cast<size_t>(top.edge);
    if (_edgeVisited[c] || top.distance != _distances[c]) {
      PopQueue();  // stale: expanded already, or reached more cheaply since
      continue;
    }
    // Edges farther than the best route found are never taken. Edges no route has reached (and any
    // at the no-route value) would be taken only while nothing is found, and expanding them cannot
    // find anything; the search ends there.
    if (!(top.distance <= best) || top.distance >= NoRoute) break;
    PopQueue();

    const Edge& own = _edges[c];
    const bool ownIsStart = _isStart[c] != 0;
    const Link* link = _links.data() + _linkStart[c];
    const Link* const linkEnd = _links.data() + _linkStart[c + 1];
    for (; link != linkEnd; ++link) {
      const size_t n = static_cast<size_t>(link->edge);
      const bool isEnd = _isEnd[n] != 0;
      // An end edge is looked at even after its expansion: its cost includes the last stretch to
      // the destination, so entering it from another side may still be cheaper.
      if (_edgeVisited[n] && !isEnd) continue;

      // The cost of reaching the shared vertex: from the start spot on a start edge not yet entered
      // again, otherwise the whole of this edge.
      float cost;
      if (ownIsStart && _distances[c] == 0.0f) {
        // From spot 0.3 on an edge of length 10, the walk is 3 to the first vertex and 7 to the
        // second. An obstacle on the way makes that vertex unreachable from here, though the other
        // one may still be open.
        const float t = own.ClosestIntersectionFromVertex(_startPositions[c], link->vertexIsOwnFirst, ignoreObstacles);
        cost = t < 0.0f ? NoRoute : own.Length() * (link->vertexIsOwnFirst ? t : 1.0f - t);
      } else {
        cost = _distances[c] + (own.HasObstacles() ? blockedCost : own.Length());
      }
      // On an end edge, the walk on from the shared vertex to the destination spot.
      float t2 = -1.0f;
      if (isEnd) {
        const Edge& other = _edges[n];
        // With the destination at 0.8 on an edge of length 10, entering at the first vertex adds 8
        // and entering at the second adds 2.
        t2 = other.ClosestIntersectionFromVertex(_endPositions[n], link->otherSharedIsFirst, ignoreObstacles);
        cost += t2 < 0.0f ? NoRoute : other.Length() * (link->vertexIsOtherFirst ? t2 : 1.0f - t2);
      }

      // Equal costs replace the earlier origin; an end edge that is also a start edge takes any cost.
      if (!(cost <= _distances[n] || (isEnd && _distances[n] == 0.0f))) continue;
      // These three values belong together, since the walk back below reads them as one step. An
      // edge that is both start and end begins at distance 0, which no real route could beat;
      // accepting any cost there allows a way round an obstacle back onto the same edge.
      _distances[n] = cost;
      _edgeOrigin[n] = static_cast<std::int32_t>(c);
      _edgeOriginVertex[n] = link->vertex;
      // A route already dearer than the best one found cannot improve it, so it is not queued. An
      // expanded end edge keeps its new cost but is not expanded again.
      if (!_edgeVisited[n] && cost <= best && cost < NoRoute) PushQueue(cost, static_cast<int>(n));
      if (isEnd && cost < best) {
        best = cost;
        bestEdge = static_cast<int>(n);
        if (t2 >= 0.0f) endPoint = PointOnEdge(static_cast<int>(n), t2);
      }
    }
    _edgeVisited[c] = 1;
  }

  // Only the flags set by this search are cleared, which is cheaper than refilling both arrays.
  // The next search relies on them being 0, so nothing between the marking and this loop may
  // return early.
  for (const int k : _markedKeys) {
    _isStart[static_cast<size_t>(k)] = 0;
    _isEnd[static_cast<size_t>(k)] = 0;
  }
  _queue.clear();

  if (bestEdge < 0) return NoRoute;
  const size_t bestIndex = static_cast<size_t>(bestEdge);
  if (!ignoreObstacles && !(_distances[bestIndex] < NoRoute)) return NoRoute;

  if (pathStack) {
    pathStack->Push(endPoint);
    // A total below BlockerDistance needs no marker. Otherwise the walk back pushes it once, at
    // the first edge whose own distance is below that value: crossing this edge is what added the
    // blocked cost, so the marker falls between its two vertices.
    bool passed = _distances[bestIndex] < BlockerDistance;
    size_t e = bestIndex;
    // Origins can be replaced after an edge was passed through; a walk back longer than the edge
    // count has gone round a loop, and one that finds no origin has nowhere further to go.
    for (int steps = 0; steps < EdgeCount(); ++steps) {
      if (ignoreObstacles && !passed && _distances[e] < BlockerDistance) {
        pathStack->Push(BlockerMarker);
        passed = true;
      }
      const int vertex = _edgeOriginVertex[e];
      if (vertex < 0) break;
      // For a route from start edge 4 over edge 7 to end edge 9, the stack receives the end point,
      // the vertex shared by 7 and 9, then the one shared by 4 and 7; origin 4 is a start edge and
      // ends the walk.
      pathStack->Push(_vertices[static_cast<size_t>(vertex)]);
      const int origin = _edgeOrigin[e];
      if (origin < 0 || startEdges.ContainsKey(origin)) break;
      e = static_cast<size_t>(origin);
    }
  }
  return _distances[bestIndex];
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
