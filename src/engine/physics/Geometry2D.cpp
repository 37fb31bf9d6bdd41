/*
 * Answers overlap questions from two primitives, the distance from a point to a segment and the
 * crossing of two segments. The polygon tests combine them with a point-in-polygon check, so that
 * containment is found as well as crossing outlines. Touching counts as overlapping, and a polygon
 * with fewer than three corners overlaps nothing.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>

namespace engine {

bool Geometry2D::PointInPolygon(Vector2 p, const std::vector<Vector2>& poly) {
  if (poly.size() < 3) return false;
  bool inside = false;
  // j trails i by one and starts at the last corner, so the closing edge is tested too.
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2& a = poly[i];
    const Vector2& b = poly[j];
    // A point on an edge counts as inside.
    if (DistanceToSegment(p, a, b) <= 1e-6f) return true;
    // Even-odd rule: each edge crossed to the right of the point flips the result. The first
    // comparison holds only when the ends lie on different sides of p.y, so the division never
    // meets a zero height. For p (1, 1) and an edge from (2, 0) to (2, 4) the crossing is at x =
    // 2, which flips it.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool Geometry2D::SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  auto orient = [](Vector2 p, Vector2 q, Vector2 r) { return Vector2::Cross(q - p, r - p); };
  auto onSegment = [](Vector2 p, Vector2 q, Vector2 r) {
    return std::min(p.x, r.x) <= q.x && q.x <= std::max(p.x, r.x) && std::min(p.y, r.y) <= q.y &&
           q.y <= std::max(p.y, r.y);
  };
  float d1 = orient(c, d, a);
  float d2 = orient(c, d, b);
  float d3 = orient(a, b, c);
  float d4 = orient(a, b, d);
  // Strictly opposite signs on both segments mean a proper crossing; a zero means an end lies on
  // the other segment's line, which the checks below settle by bounds.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  if (d1 == 0 && onSegment(c, a, d)) return true;
  if (d2 == 0 && onSegment(c, b, d)) return true;
  if (d3 == 0 && onSegment(a, c, b)) return true;
  if (d4 == 0 && onSegment(a, d, b)) return true;
  return false;
}

float Geometry2D::DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float length2 = ab.SqrMagnitude();
  // Clamping keeps the nearest point on the segment, and a segment of zero length falls back to
  // the distance to a.
  float t = length2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return Vector2::Distance(p, a + ab * t);
}

bool Geometry2D::PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  if (a.size() < 3 || b.size() < 3) return false;
  for (const Vector2& p : a) {
    if (PointInPolygon(p, b)) return true;
  }
  for (const Vector2& p : b) {
    if (PointInPolygon(p, a)) return true;
  }
  // Two bars crossed like a plus sign overlap with no corner of either inside the other, so the
  // edges must be compared as well.
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      if (SegmentsIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    }
  }
  return false;
}

bool Geometry2D::CircleOverlapsPolygon(Vector2 center, float radius, const std::vector<Vector2>& poly) {
  if (poly.size() < 3) return false;
  // Catches a circle lying wholly inside the polygon, too far from each edge for the loop below.
  if (PointInPolygon(center, poly)) return true;
  for (size_t i = 0; i < poly.size(); ++i) {
    if (DistanceToSegment(center, poly[i], poly[(i + 1) % poly.size()]) <= radius) return true;
  }
  return false;
}

}  // namespace engine
