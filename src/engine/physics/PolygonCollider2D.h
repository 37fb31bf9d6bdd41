#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or not) given by its corners in local space.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return _points; }
  void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }
  std::vector<Vector2> WorldPolygon() const override { return ToWorld(_points); }

 private:
  std::vector<Vector2> _points;
};

}  // namespace engine
