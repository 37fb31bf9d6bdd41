#pragma once

#include <vector>

#include "engine/Vector2.h"

namespace engine {

// Overlap tests on simple polygons (convex or not) and circles.
class Geometry2D {
 public:
  static bool PointInPolygon(Vector2 point, const std::vector<Vector2>& polygon);
  static bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
  static float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b);
  static bool PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b);
  static bool CircleOverlapsPolygon(Vector2 center, float radius, const std::vector<Vector2>& polygon);
};

}  // namespace engine
