/*
 * Dot-product and rotation arithmetic for 2D vectors.
 */
#include "Vantor/Game/NavGraph/Vector2Utils.h"

#include <cmath>
#include <numbers>

namespace Vantor::Game::NavGraph {

float Vector2Utils::InverseLerp(engine::Vector2 a, engine::Vector2 b, engine::Vector2 value) {
  const engine::Vector2 ab = b - a;
  // Not clamped: with a (0, 0), b (4, 0) and value (6, 5) it gives 24 / 16 = 1.5.
  return engine::Vector2::Dot(value - a, ab) / engine::Vector2::Dot(ab, ab);
}

engine::Vector2 Vector2Utils::Rotate(engine::Vector2 v, float degrees) {
  const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  // Turning (1, 0) by 90 degrees gives about (0, 1).
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

}  // namespace Vantor::Game::NavGraph
