#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/tween/IColorTarget.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/CanvasPixels.h"

namespace engine {
namespace ui {

class RectTransform;

// Something a canvas draws in its element's rectangle, and that the pointer can hit: "color" (the
// tint of the whole graphic) and "raycastTarget" (whether it takes the pointer; a graphic that does
// not is passed through). A graphic with no RectTransform gets one.
class Graphic : public Behaviour, public IColorTarget {
 public:
  static void Describe(TypeDescription<Graphic>& d);

  Color GetColor() const override { return _color; }
  void SetColor(Color color) override { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  // A colour the graphic's selectable multiplies in (colour-tint transitions); white by default.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  // Colour times tint: what is drawn.
  Color DrawColor() const;

  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  RectTransform& GetRect() const;
  // Whether a point of the canvas's world space is on the graphic.
  virtual bool HitTest(Vector2 canvasWorldPoint) const;

  // Drawn by the canvas, in the target's pixels.
  void DrawGraphic(DrawContext& context, const CanvasPixels& pixels);

  void OnCreated() override;

 protected:
  virtual void OnDraw(DrawContext& context, const CanvasPixels& pixels) = 0;

 private:
  Color _color{};
  Color _tint{};
  bool _raycastTarget = true;
};

}  // namespace ui
}  // namespace engine
