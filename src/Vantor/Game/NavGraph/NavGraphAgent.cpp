/*
 * Walks a scene object along the navigation graph, and snaps it to the nearest edge whenever it
 * has no point to walk to. SetDestination asks the graph for a route and stores it as a stack, and
 * OnFrame pops that stack point by point as the frame's movement budget allows. The agent is
 * itself the start map of the search, with its current edge as the one key.
 */
#include "Vantor/Game/NavGraph/NavGraphAgent.h"

#include <limits>

#include "Vantor/Game/NavGraph/NavGraph.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

ENGINE_REGISTER_COMPONENT(Vantor::Game::NavGraph::NavGraphAgent, "NavGraphAgent")

namespace Vantor::Game::NavGraph {

using engine::Vector2;

namespace {
// The smallest positive float: a budget below it is spent.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

NavGraph* Graph() {
  engine::World* world = engine::World::Current();
  if (!world || !world->IsPlaying()) return NavGraph::ExistingInstance();
  return NavGraph::Instance();
}
}  // namespace

void NavGraphAgent::Describe(engine::TypeDescription<NavGraphAgent>& d) {
  d.Optional("center", &NavGraphAgent::_center);
  d.Optional("speed", &NavGraphAgent::_speed);
}

// The span views _positionArray itself, so the next UpdateRoadPosition changes what an earlier
// caller sees.
std::span<const float> NavGraphAgent::Positions(int edgeIndex) const {
  if (edgeIndex != _edgeIndex) return {};
  return {_positionArray.data(), _positionArray.size()};
}

Vector2 NavGraphAgent::ReferencePoint() const {
  const engine::Vector3 position = GetTransform().Position();
  return Vector2{position.x, position.y} + _center;
}

void NavGraphAgent::MoveReferencePointTo(Vector2 point) {
  const Vector2 position = point - _center;
  engine::Transform& transform = GetTransform();
  const engine::Vector3 current = transform.Position();
  // Skips the write when nothing changed; any z other than 0 still forces one.
  if (current.x == position.x && current.y == position.y && current.z == 0.0f) return;
  transform.SetPosition({position.x, position.y, 0.0f});
}

void NavGraphAgent::UpdateRoadPosition() {
  NavGraph* graph = Graph();
  if (!graph) return;
  Vector2 p = ReferencePoint();
  float parameter = 0.0f;
  graph->AddAgent(p, _edgeIndex, parameter);
  _positionArray[0] = parameter;
  MoveReferencePointTo(p);
}

void NavGraphAgent::OnCreated() {
  _positionArray[0] = 0.0f;
  UpdateRoadPosition();
}

bool NavGraphAgent::IsCurrentDestination(const IEdgePositionMap* destination) const {
  if (!_destination || destination != _destination) return false;
  // A map owned by a behaviour is the same map only while that behaviour lives.
  return !destination->MapOwner() || _destinationOwner.Get() == destination->MapOwner();
}

void NavGraphAgent::SetDestination(const IEdgePositionMap* destination) {
  if (destination && IsCurrentDestination(destination)) return;
  if (!destination) {
    _nextPoint.reset();
    _destination = nullptr;
    _destinationOwner.Reset();
    return;
  }
  NavGraph* graph = Graph();
  if (!graph) return;
  if (!_currentPath) _currentPath.emplace();
  // Walking moves the transform but not _edgeIndex or _positionArray, so both must be refreshed
  // before the search reads them through *this.
  UpdateRoadPosition();
  // Obstacles must count here: a search that ignores them may push BlockerMarker, which OnFrame
  // would treat as a real position.
  const float cost = graph->GetPath(*this, *destination, &*_currentPath, false);
  // No route: refused; the search has emptied the route and the point being walked to stays.
  if (!(cost < NavGraph::NoRoute) || _currentPath->Empty()) return;
  _nextPoint = _currentPath->Pop();
  _destination = destination;
  _destinationOwner.Reset(destination->MapOwner());
}

void NavGraphAgent::OnFrame() {
  if (!_currentPath || !_nextPoint) {
    UpdateRoadPosition();
    return;
  }
  float budget = _speed * engine::Time::DeltaTime() * SpeedBonus;
  Vector2 position = ReferencePoint();
  do {
    const Vector2 target = *_nextPoint;
    const Vector2 toTarget = target - position;
    const float distance = toTarget.Magnitude();
    // The zero test keeps the division below from becoming 0/0 when the budget is negative.
    if (distance <= budget || distance == 0.0f) {
      position = target;
    } else {
      position = position + toTarget / distance * budget;
    }
    // With a budget of 0.5 and a point 0.2 away, 0.3 is left for the next leg; with a point 0.8
    // away the result is -0.3 and the loop ends.
    budget -= distance;
    // A point reached exactly stays in _nextPoint and is popped on a later frame, at distance 0.
    if (budget < kEpsilon) break;  // still ahead, or reached exactly
    // Passed with budget to spare: on to the next point, or the walk is over.
    if (_currentPath->Empty()) {
      _nextPoint.reset();
    } else {
      _nextPoint = _currentPath->Pop();
    }
  } while (budget > kEpsilon && _nextPoint);
  MoveReferencePointTo(position);
}

}  // namespace Vantor::Game::NavGraph
