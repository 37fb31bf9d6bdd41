/*
 * Supplies what drawable UI elements share: their colour, their rectangle and the default hit
 * test. A canvas calls DrawGraphic, which hands visible graphics to the subclass's OnDraw.
 */
#include "engine/ui/Graphic.h"

#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace ui {

void Graphic::Describe(TypeDescription<Graphic>& d) {
  d.Optional("color", &Graphic::_color);
  d.Optional("raycastTarget", &Graphic::_raycastTarget);
}

// Multiplied channel by channel, so a tint of 1 changes nothing and a tint of 0.5 halves the
// channel.
Color Graphic::DrawColor() const {
  return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
}

RectTransform& Graphic::GetRect() const { return RectTransform::Of(GetSceneObject()); }

bool Graphic::HitTest(Vector2 canvasWorldPoint) const { return GetRect().ContainsWorldPoint(canvasWorldPoint); }

void Graphic::DrawGraphic(DrawContext& context, const CanvasPixels& pixels) {
  // Skips drawing alone: HitTest ignores colour, so a fully transparent raycast target still takes
  // the pointer.
  if (DrawColor().a <= 0.0f) return;
  OnDraw(context, pixels);
}

void Graphic::OnCreated() { RectTransform::Of(GetSceneObject()); }

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ui::Graphic, "Graphic")
ENGINE_REGISTER_METHOD(engine::ui::Graphic, "SetAlpha", &engine::ui::Graphic::SetAlpha)
ENGINE_REGISTER_METHOD(engine::ui::Graphic, "SetRaycastTarget", &engine::ui::Graphic::SetRaycastTarget)
