#pragma once

#include "engine/Vector2.h"

namespace Vantor::Game::NavGraph {

// Small 2D helpers of the navigation graph, in 32-bit floats.
class Vector2Utils {
 public:
  // The parameter of the projection of `value` onto the line a–b: 0 at a, 1 at b.
  // dot(value − a, b − a) / dot(b − a, b − a); not finite when a and b coincide.
  static float InverseLerp(engine::Vector2 a, engine::Vector2 b, engine::Vector2 value);
  // `v` turned counter-clockwise by `degrees`.
  static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
};

}  // namespace Vantor::Game::NavGraph
