/*
 * Maps canvas world coordinates to target pixels, with every conversion going through ToPixel.
 */
#include "engine/ui/CanvasPixels.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace ui {

Vector2 CanvasPixels::ToPixel(Vector2 world) const {
  return _camera ? _camera->WorldToPixel(world, _width, _height) : world;
}

Quad CanvasPixels::ToPixels(const Quad& world) const {
  return {ToPixel(world[0]), ToPixel(world[1]), ToPixel(world[2]), ToPixel(world[3])};
}

// A projection can reverse an axis, so the corners are put in order: y values of 300 and 100 give
// y = 100 and height 200.
Rect CanvasPixels::ToPixelRect(Rect world) const {
  Vector2 a = ToPixel(world.Min());
  Vector2 b = ToPixel(world.Max());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Subtracting the two mapped points cancels the transform's position.
float CanvasPixels::PixelsPerUnit(const Transform& transform) const {
  Vector2 origin = ToPixel(transform.TransformPoint({0.0f, 0.0f}));
  Vector2 up = ToPixel(transform.TransformPoint({0.0f, 1.0f}));
  return (up - origin).Magnitude();
}

}  // namespace ui
}  // namespace engine
