#pragma once

#include <span>

namespace engine {
class Component;
}

namespace Vantor::Game::NavGraph {

// A read-only map from a navigation-graph edge index to the parameters of positions on that edge
// (0 at the edge's first vertex, 1 at its second, −1 for an empty slot): the two ends of every path
// search. A point's crossings (NavGraphPoint::AffectedEdges) and an agent's own spot
// (NavGraphAgent) are such maps.
class IEdgePositionMap {
 public:
  virtual ~IEdgePositionMap() = default;

  // The keys, enumerated as KeyAt(0) .. KeyAt(KeyCount() − 1).
  virtual int KeyCount() const = 0;
  virtual int KeyAt(int index) const = 0;
  virtual bool ContainsKey(int edgeIndex) const = 0;
  // The parameters on a key's edge; empty for an edge that is not a key.
  virtual std::span<const float> Positions(int edgeIndex) const = 0;

  // The behaviour that owns the map, so that holders can tell when it is gone; none for a map that
  // no scene object owns.
  virtual const engine::Component* MapOwner() const { return nullptr; }
};

}  // namespace Vantor::Game::NavGraph
