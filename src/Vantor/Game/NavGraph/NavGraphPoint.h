#pragma once

#include "Vantor/Game/NavGraph/EdgePositions.h"
#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::NavGraph {

// A place on the navigation graph: a circle around its scene object (a work spot, a base, a gate, a
// fallen tree). While enabled it is registered with the scene's graph where the circle crosses the
// edges; an obstacle point also blocks those edges. A point whose object moves is registered again
// in the next frame.
class NavGraphPoint : public engine::Behaviour {
 public:
  // Offset of the circle's centre from the scene object's position.
  engine::Vector2 Center() const { return _center; }
  float Radius() const { return _radius; }
  bool Obstacle() const { return _obstacle; }
  // Where the circle crosses each edge: the point's edge-position map.
  const EdgePositions& AffectedEdges() const { return _affectedEdges; }
  EdgePositions& MutableAffectedEdges() { return _affectedEdges; }
  // The circle's centre in the world: the object's position (x, y) plus Center().
  engine::Vector2 WorldCenter() const;

  // For points made in code; an enabled point takes a change at its next re-registration.
  void SetCenter(engine::Vector2 center) { _center = center; }
  void SetRadius(float radius) { _radius = radius; }
  void SetObstacle(bool obstacle) { _obstacle = obstacle; }

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

  // "center" (default [0, 0]), "radius" (required), "obstacle" (default false).
  static void Describe(engine::TypeDescription<NavGraphPoint>& d);

 private:
  engine::Vector2 _center;
  float _radius = 0.0f;
  bool _obstacle = false;
  EdgePositions _affectedEdges{this};
};

}  // namespace Vantor::Game::NavGraph
