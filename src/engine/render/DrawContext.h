#pragma once

#include <array>
#include <string>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {

class Sprite;
class Font;

// A quad on the target in pixels, origin bottom left, corners in order: bottom left, bottom right,
// top right, top left.
using Quad = std::array<Vector2, 4>;

// What drawing code may ask of the target of a frame. Both backends implement it over the same
// renderer code, one into the window and one into a software surface.
class DrawContext {
 public:
  virtual ~DrawContext() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // The sprite, or the part of it given by `uv` (0..1 of the sprite's own rectangle), into the quad.
  virtual void DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, Rect uv = {0, 0, 1, 1}) = 0;
  virtual void FillQuad(const Quad& quad, Color color) = 0;
  // The sprite added onto what is drawn (each channel × the tint × its alpha): a brightening. Targets
  // that cannot add draw it blended.
  virtual void DrawSpriteAdded(const Sprite& sprite, const Quad& quad, Color tint, Rect uv = {0, 0, 1, 1}) {
    DrawSprite(sprite, quad, tint, uv);
  }

  // Text in one style. `topLeft` is the top left of the line box in target pixels.
  virtual Vector2 MeasureText(const std::string& utf8, const Font& font, int pixelSize, bool bold) = 0;
  virtual void DrawText(const std::string& utf8, const Font& font, int pixelSize, bool bold, Vector2 topLeft,
                        Color color) = 0;

  // Clipping for scroll views and masks; clips nest by intersection.
  virtual void PushClip(Rect rect) = 0;
  virtual void PopClip() = 0;

  // A camera's picture: the draw pass opens a layer with the camera's id, draws the camera's clear
  // and its renderables (a LayerBreak after each) and shuts it. A target may note the drawing down
  // and keep the longest leading part of it that comes the same frame after frame (a level's
  // ground, roads and the objects at rest behind the moving ones) as a picture of its own, copying
  // that instead of drawing it again, and draw the rest as it came: the pixels are the same either
  // way. A target that keeps nothing draws everything at once.
  virtual void BeginLayer(int id) { (void)id; }
  virtual void LayerBreak() {}
  virtual void EndLayer() {}
};

}  // namespace engine
