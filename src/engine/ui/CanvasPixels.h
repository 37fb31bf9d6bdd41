#pragma once

#include "engine/Vector2.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class Transform;

namespace ui {

// How a canvas's world space maps to the pixels of a target: the identity for a screen-space
// canvas (its world space is the screen), a camera's projection for a world-space one.
class CanvasPixels {
 public:
  CanvasPixels(float width, float height, const Camera* camera = nullptr)
      : _width(width), _height(height), _camera(camera) {}

  Vector2 ToPixel(Vector2 world) const;
  Quad ToPixels(const Quad& world) const;
  // The bounding box of a world rectangle in pixels.
  Rect ToPixelRect(Rect world) const;
  // Target pixels per local unit of the transform, vertically (sizes of text and pictures).
  float PixelsPerUnit(const Transform& transform) const;
  float Width() const { return _width; }
  float Height() const { return _height; }

 private:
  float _width;
  float _height;
  const Camera* _camera;
};

}  // namespace ui
}  // namespace engine
