/*
 * Draws a sprite, or a plain colour without one, whole or filled in part. OnDraw takes the
 * rectangle from DrawnRect and picks a path: the whole picture or a straight fill is a single
 * DrawPart, while a radial fill goes through DrawRadial, which asks InRadialFill about each pixel
 * and calls DrawPart under clips. ActiveSprite decides the picture throughout, so an override
 * sprite also governs proportions and native size.
 */
#include "engine/ui/Image.h"

#include "engine/animation/AnimatedProperties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace ui {

void Image::Describe(TypeDescription<Image>& d) {
  d.Base<Graphic>();
  d.Optional("sprite", &Image::_sprite);
  d.Optional("imageType", &Image::_type);
  d.Optional("fillMethod", &Image::_fillMethod);
  d.Optional("fillOrigin", &Image::_fillOrigin);
  // Goes through the setter, so loaded values are clamped to 0..1 too; the other fields are
  // written directly.
  d.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
  d.Optional("fillClockwise", &Image::_fillClockwise);
  d.Optional("preserveAspect", &Image::_preserveAspect);
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  const Sprite* sprite = ActiveSprite();
  if (!sprite) return;
  Rect pixels = sprite->PixelRect();
  GetRect().SetSize({pixels.width, pixels.height});
}

Rect Image::DrawnRect() const {
  Rect r = GetRect().LocalRect();
  const Sprite* sprite = ActiveSprite();
  if (!_preserveAspect || !sprite) return r;
  Rect pixels = sprite->PixelRect();
  // Guards the divisions below against an empty sprite or rectangle.
  if (pixels.width <= 0.0f || pixels.height <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
  const float spriteAspect = pixels.width / pixels.height;
  const Vector2 pivot = GetRect().Pivot();
  // The rectangle is wider than the sprite, so width is cut and the pivot shares out the slack. A
  // square sprite in 200 x 100 with pivot x 0.5 becomes 100 wide and moves right by 50.
  if (r.width / r.height > spriteAspect) {
    const float width = r.height * spriteAspect;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  } else {
    const float height = r.width / spriteAspect;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  }
  return r;
}

bool Image::InRadialFill(Vector2 normalized) const {
  if (_fillAmount >= 1.0f) return true;
  if (_fillAmount <= 0.0f) return false;
  // Moves the origin to the centre and scales both axes to -1..1. Angles are therefore measured in
  // the normalized square, and a corner lies on a diagonal whatever the rectangle's proportions.
  const float x = normalized.x * 2.0f - 1.0f;
  const float y = normalized.y * 2.0f - 1.0f;
  static constexpr float kOrigins[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  const float origin = kOrigins[std::clamp(_fillOrigin, 0, 3)];
  float counterClockwise = std::atan2(y, x) * 180.0f / std::numbers::pi_v<float> - origin;
  // The difference can be negative, and fmod keeps the sign, so a turn is added and the remainder
  // taken again to reach 0..360.
  counterClockwise = std::fmod(std::fmod(counterClockwise, 360.0f) + 360.0f, 360.0f);
  // The point (0, 0.5) from the bottom origin is 180 + 90 = 270 degrees counterclockwise, or 90
  // clockwise, so a clockwise fill of 0.3 (108 degrees) covers it. The outer fmod turns 360 back
  // into 0, which keeps the starting edge inside the fill.
  const float swept = _fillClockwise ? std::fmod(360.0f - counterClockwise, 360.0f) : counterClockwise;
  return swept <= _fillAmount * 360.0f;
}

void Image::DrawPart(DrawContext& context, const CanvasPixels& pixels, Rect local, Rect uv) {
  const Transform& t = GetTransform();
  // Each corner is transformed separately, so the quad follows the element's rotation and scale.
  // The corners go round from the minimum one.
  Quad quad = pixels.ToPixels({t.TransformPoint({local.x, local.y}), t.TransformPoint({local.x + local.width, local.y}),
                               t.TransformPoint({local.x + local.width, local.y + local.height}),
                               t.TransformPoint({local.x, local.y + local.height})});
  if (const Sprite* sprite = ActiveSprite()) {
    context.DrawSprite(*sprite, quad, DrawColor(), uv);
  } else {
    context.FillQuad(quad, DrawColor());
  }
}

// A radial fill is drawn row by row: each pixel row of the picture is clipped to the runs of pixels
// inside the swept angle and the whole picture is drawn through those clips, so the sprite keeps
// its exact mapping.
void Image::DrawRadial(DrawContext& context, const CanvasPixels& pixels, Rect local) {
  const Transform& t = GetTransform();
  Rect world{t.TransformPoint(local.Min()).x, t.TransformPoint(local.Min()).y, 0.0f, 0.0f};
  Vector2 max = t.TransformPoint(local.Max());
  world.width = max.x - world.x;
  world.height = max.y - world.y;
  Rect area = pixels.ToPixelRect(world);
  // Also protects the divisions by the area's width and height below.
  if (area.width <= 0.0f || area.height <= 0.0f) return;
  const int x0 = static_cast<int>(std::floor(area.x));
  const int x1 = static_cast<int>(std::ceil(area.x + area.width));
  const int y0 = static_cast<int>(std::floor(area.y));
  const int y1 = static_cast<int>(std::ceil(area.y + area.height));
  for (int y = y0; y < y1; ++y) {
    // Pixels are tested at their centres, hence the half.
    const float ny = (static_cast<float>(y) + 0.5f - area.y) / area.height;
    int runStart = -1;
    // Runs one step past the last pixel, where inside is forced to false, so a run reaching the
    // right edge is still closed and drawn. Pixels 3 to 7 inside give a clip at 3 with width 8 - 3
    // = 5.
    for (int x = x0; x <= x1; ++x) {
      const float nx = (static_cast<float>(x) + 0.5f - area.x) / area.width;
      const bool inside = x < x1 && InRadialFill({nx, ny});
      if (inside && runStart < 0) runStart = x;
      if (!inside && runStart >= 0) {
        context.PushClip({static_cast<float>(runStart), static_cast<float>(y), static_cast<float>(x - runStart), 1.0f});
        DrawPart(context, pixels, local, {0, 0, 1, 1});
        context.PopClip();
        runStart = -1;
      }
    }
  }
}

void Image::OnDraw(DrawContext& context, const CanvasPixels& pixels) {
  Rect r = DrawnRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  // A full image needs no clipping, so even a radial one takes the single draw here.
  if (_type == ImageType::Simple || _fillAmount >= 1.0f) {
    DrawPart(context, pixels, r, {0, 0, 1, 1});
    return;
  }
  if (_fillAmount <= 0.0f) return;
  const float f = _fillAmount;
  switch (_fillMethod) {
    case FillMethod::Horizontal:
      if (_fillOrigin == 1) {
        // Rectangle and sprite part are cut by the same fraction, so the picture is revealed
        // rather than squeezed. At 0.25 of a width of 200, the part starts at 150, is 50 wide and
        // shows the sprite from 0.75 to 1. Origins other than 1 count as 0 for straight fills.
        DrawPart(context, pixels, {r.x + r.width * (1.0f - f), r.y, r.width * f, r.height}, {1.0f - f, 0, f, 1});
      } else {
        DrawPart(context, pixels, {r.x, r.y, r.width * f, r.height}, {0, 0, f, 1});
      }
      break;
    case FillMethod::Vertical:
      if (_fillOrigin == 1) {
        DrawPart(context, pixels, {r.x, r.y + r.height * (1.0f - f), r.width, r.height * f}, {0, 1.0f - f, 1, f});
      } else {
        DrawPart(context, pixels, {r.x, r.y, r.width, r.height * f}, {0, 0, 1, f});
      }
      break;
    case FillMethod::Radial360:
      DrawRadial(context, pixels, r);
      break;
  }
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_ENUM(engine::ui::ImageType, "ImageType",
                     {{"Simple", engine::ui::ImageType::Simple}, {"Filled", engine::ui::ImageType::Filled}})
ENGINE_REGISTER_ENUM(engine::ui::FillMethod, "FillMethod",
                     {{"Horizontal", engine::ui::FillMethod::Horizontal},
                      {"Vertical", engine::ui::FillMethod::Vertical},
                      {"Radial360", engine::ui::FillMethod::Radial360}})
ENGINE_REGISTER_COMPONENT(engine::ui::Image, "Image")
ENGINE_REGISTER_METHOD(engine::ui::Image, "SetFillAmount", &engine::ui::Image::SetFillAmount)
ENGINE_REGISTER_METHOD(engine::ui::Image, "SetNativeSize", &engine::ui::Image::SetNativeSize)

namespace {
// The initializer does the registering during static initialization; the variable itself is never
// read. Animated values pass through SetFillAmount and so are clamped.
[[maybe_unused]] const bool g_fillKey = engine::AnimatedProperties::Register<engine::ui::Image>(
    "Image.fillAmount", [](const engine::ui::Image& image) { return image.FillAmount(); },
    [](engine::ui::Image& image, float value) { image.SetFillAmount(value); });
}  // namespace
