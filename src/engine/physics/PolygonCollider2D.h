#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

template <class T>
class TypeDescription;

// A simple polygon (convex or not) given by its corners in local space.
class PolygonCollider2D : public Collider2D {
 public:
  // Authored fields: those of Collider2D and points.
  static void Describe(TypeDescription<PolygonCollider2D>& d);

  const std::vector<Vector2>& Points() const { return _points; }
  void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }
  std::vector<Vector2> WorldPolygon() const override { return ToWorld(_points); }

 private:
  std::vector<Vector2> _points;
};

}  // namespace engine
