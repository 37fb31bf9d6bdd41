/*
 * Finds the nearest point of a segment without a square root, by comparing dot products.
 */
#include "Vantor/Game/NavGraph/Vector2Projection.h"

namespace Vantor::Game::NavGraph {

engine::Vector2 Vector2Projection::ProjectOnLineSegment(engine::Vector2 point, engine::Vector2 linePoint1,
                                                        engine::Vector2 linePoint2) {
  const engine::Vector2 d = linePoint2 - linePoint1;
  const engine::Vector2 v = point - linePoint1;
  const float along = engine::Vector2::Dot(v, d);
  // Coinciding ends give 0 here and return before the division below.
  if (along <= 0.0f) return linePoint1;
  const float squaredLength = engine::Vector2::Dot(d, d);
  if (along >= squaredLength) return linePoint2;
  // For (1, 3) on (0, 0)–(4, 0), 4 / 16 of the segment gives (1, 0).
  return linePoint1 + d * along / squaredLength;
}

}  // namespace Vantor::Game::NavGraph
