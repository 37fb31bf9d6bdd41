#pragma once

#include <string>

namespace engine {

class Camera;
class DrawContext;

// Something drawn in the world by each camera that sees it: sprites, world-space canvases, debug
// views. Drawn by camera depth, then sorting layer, then order in layer, then creation order.
class Renderable {
 public:
  virtual ~Renderable() = default;
  virtual const std::string& SortingLayer() const = 0;
  virtual int SortingOrder() const = 0;
  virtual long long CreationOrder() const = 0;
  virtual bool Visible() const = 0;
  virtual void Draw(DrawContext& context, const Camera& camera) = 0;
};

// Something drawn over the cameras' pictures in screen space: screen-space canvases. Lower orders
// are drawn first, equal orders in creation order.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual int OverlayOrder() const = 0;
  virtual long long CreationOrder() const = 0;
  virtual bool Visible() const = 0;
  virtual void Draw(DrawContext& context) = 0;
};

}  // namespace engine
