#pragma once

#include "engine/Vector2.h"

namespace Vantor::Game::NavGraph {

class Vector2Projection {
 public:
  // The point of the segment linePoint1–linePoint2 nearest to `point`: its projection onto the
  // segment's line, clamped to the segment's ends. A segment whose ends coincide gives linePoint1.
  static engine::Vector2 ProjectOnLineSegment(engine::Vector2 point, engine::Vector2 linePoint1,
                                              engine::Vector2 linePoint2);
};

}  // namespace Vantor::Game::NavGraph
