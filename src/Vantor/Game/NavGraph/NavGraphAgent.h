#pragma once

#include <array>
#include <optional>
#include <span>

#include "Vantor/Game/NavGraph/IEdgePositionMap.h"
#include "Vantor/Game/NavGraph/PathStack.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::NavGraph {

class NavGraph;

// Lets a unit stand on and walk along the scene's navigation graph. Standing, it keeps its object
// pinned to the nearest point of the graph; given a destination it asks the graph for the route and
// walks it point by point at its speed. It is also an edge-position map with one entry, the edge it
// last stood on and its parameter there, so it can start a path search.
//
// The agent only moves; its owner (the runner) watches NextPoint() becoming none.
class NavGraphAgent : public engine::Behaviour, public IEdgePositionMap {
 public:
  // Multiplies the speed; the runner overwrites it every frame with its speed bonus.
  float SpeedBonus = 1.0f;

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  // Offset of the agent's reference point (its feet on the graph) from the object's position.
  engine::Vector2 Center() const { return _center; }
  // The point being walked to; none while standing.
  const std::optional<engine::Vector2>& NextPoint() const { return _nextPoint; }
  // The remaining route (none before the first destination).
  const PathStack* CurrentPath() const { return _currentPath ? &*_currentPath : nullptr; }
  int EdgeIndex() const { return _edgeIndex; }
  float EdgePosition() const { return _positionArray[0]; }

  // Start walking to an edge-position map, or stop where it stands (none). Setting the map already
  // accepted does nothing; a map with no route from here is refused and leaves the walk as it was.
  void SetDestination(const IEdgePositionMap* destination);

  // Moves the object onto the nearest point of the graph and records its edge and parameter.
  void UpdateRoadPosition();

  // The map of one entry: the edge last stood on → its parameter there.
  int KeyCount() const override { return 1; }
  int KeyAt(int) const override { return _edgeIndex; }
  bool ContainsKey(int edgeIndex) const override { return edgeIndex == _edgeIndex; }
  std::span<const float> Positions(int edgeIndex) const override;
  const engine::Component* MapOwner() const override { return this; }

  // Agents move before the behaviours that read where they are going.
  int UpdateOrder() const override { return -100; }
  void OnCreated() override;
  void OnFrame() override;

  // "center" (default [0, 0]), "speed" (default 0).
  static void Describe(engine::TypeDescription<NavGraphAgent>& d);

 private:
  engine::Vector2 ReferencePoint() const;
  void MoveReferencePointTo(engine::Vector2 point);
  bool IsCurrentDestination(const IEdgePositionMap* destination) const;

  engine::Vector2 _center;
  float _speed = 0.0f;
  int _edgeIndex = 0;
  std::array<float, 1> _positionArray{0.0f};
  // The destination last accepted, and the behaviour owning it (so a destroyed one is told apart from
  // a new one at the same address).
  const IEdgePositionMap* _destination = nullptr;
  engine::Ref<const engine::Component> _destinationOwner;
  std::optional<PathStack> _currentPath;
  std::optional<engine::Vector2> _nextPoint;
};

}  // namespace Vantor::Game::NavGraph
