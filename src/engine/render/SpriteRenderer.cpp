#include "engine/render/SpriteRenderer.h"

#include "engine/animation/AnimatedProperties.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/content/Registration.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void SpriteRenderer::Describe(TypeDescription<SpriteRenderer>& d) {
  d.Base<Renderer>();
  d.Optional("sprite", &SpriteRenderer::_sprite);
  d.Optional("color", &SpriteRenderer::_color);
  d.Optional("flipX", &SpriteRenderer::_flipX);
  d.Optional("flipY", &SpriteRenderer::_flipY);
  d.Optional("maskInteraction", &SpriteRenderer::_maskInteraction);
}

// A fully transparent sprite counts as invisible, so the draw pass leaves it out altogether.
bool SpriteRenderer::Visible() const { return _sprite && _color.a > 0.0f && Renderer::Visible(); }

Quad SpriteRenderer::WorldCorners() const {
  const Vector2 size = _sprite ? _sprite->Size() : Vector2{};
  const Vector2 pivot = _sprite ? _sprite->Pivot() : Vector2{0.5f, 0.5f};
  // The pivot lands on the object's origin. A 0.64 by 0.64 sprite with pivot (0.5, 0) spans x from
  // -0.32 to 0.32 and y from 0 to 0.64 before the transform. Without a sprite all four corners
  // fall on the origin.
  const float left = -pivot.x * size.x;
  const float bottom = -pivot.y * size.y;
  const Transform& transform = GetTransform();
  return {transform.TransformPoint({left, bottom}), transform.TransformPoint({left + size.x, bottom}),
          transform.TransformPoint({left + size.x, bottom + size.y}), transform.TransformPoint({left, bottom + size.y})};
}

void SpriteRenderer::Draw(DrawContext& context, const Camera& camera) {
  if (!_sprite) return;
  Quad quad = WorldCorners();
  const auto width = static_cast<float>(context.Width());
  const auto height = static_cast<float>(context.Height());
  // An "_OutlineEnabled" material draws a frame of "_OutlineThinkness" sprite pixels in
  // "_OutlineColor.r/g/b/a" round the picture's rectangle, behind it (a loose puzzle piece). The
  // names are kept as strings once, so drawing makes none.
  static const std::string outlineEnabledKey = "_OutlineEnabled";
  static const std::string outlineThinknessKey = "_OutlineThinkness";
  static const std::string outlineKeys[4] = {"_OutlineColor.r", "_OutlineColor.g", "_OutlineColor.b", "_OutlineColor.a"};
  const float outline = GetFloat(outlineEnabledKey) > 0.0f ? GetFloat(outlineThinknessKey) : 0.0f;
  if (outline > 0.0f) {
    const Vector2 across = (quad[1] - quad[0]).Normalized() * (outline / 100.0f);
    const Vector2 up = (quad[3] - quad[0]).Normalized() * (outline / 100.0f);
    Quad frame{quad[0] - across - up, quad[1] + across - up, quad[2] + across + up, quad[3] - across + up};
    for (Vector2& corner : frame) corner = camera.WorldToPixel(corner, width, height);
    const float alpha = HasFloat(outlineKeys[3]) ? GetFloat(outlineKeys[3]) : 1.0f;
    context.FillQuad(frame, {GetFloat(outlineKeys[0]), GetFloat(outlineKeys[1]), GetFloat(outlineKeys[2]), alpha * _color.a});
  }
  for (Vector2& corner : quad) corner = camera.WorldToPixel(corner, width, height);
  // Mirroring swaps which corner of the picture goes where.
  if (_flipX) {
    std::swap(quad[0], quad[1]);
    std::swap(quad[2], quad[3]);
  }
  if (_flipY) {
    std::swap(quad[0], quad[3]);
    std::swap(quad[1], quad[2]);
  }
  if (_maskInteraction == SpriteMaskInteraction::None) {
    DrawQuad(context, quad);
    return;
  }
  std::vector<Rect> masks;
  if (const RenderRegistry* registry = RenderRegistry::Find(GetSceneObject().GetWorld())) {
    for (const SpriteMask* mask : registry->Masks()) masks.push_back(mask->PixelRect(camera, width, height));
  }
  // Inside: once through each piece of the masks' union, so that where masks overlap a see-through
  // sprite is not laid on twice. Outside: once through each piece of the target the masks leave.
  std::vector<Rect> clips;
  if (_maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
    for (size_t i = 0; i < masks.size(); ++i) {
      const std::vector<Rect> earlier(masks.begin(), masks.begin() + static_cast<std::ptrdiff_t>(i));
      for (const Rect& piece : SubtractRects(masks[i], earlier)) clips.push_back(piece);
    }
  } else {
    clips = SubtractRects({0, 0, width, height}, masks);
  }
  for (const Rect& clip : clips) {
    context.PushClip(clip);
    DrawQuad(context, quad);
    context.PopClip();
  }
}

void SpriteRenderer::DrawQuad(DrawContext& context, const Quad& quad) {
  context.DrawSprite(*_sprite, quad, _color);
  // A "_Highlight" above 1 brightens the picture by that factor: the rest is added on top.
  const float highlight = GetFloat("_Highlight");
  if (highlight > 1.0f) {
    context.DrawSpriteAdded(*_sprite, quad, {_color.r, _color.g, _color.b, _color.a * std::min(highlight - 1.0f, 1.0f)});
  }
  // A "_hl_value" above 0 (the hover glow of level objects, at most 0.2) lights the picture up:
  // the value is added on top, so the strongest glow adds a fifth of the picture's own colour.
  static const std::string kGlow = "_hl_value";
  const float glow = GetFloat(kGlow);
  if (glow > 0.0f) {
    context.DrawSpriteAdded(*_sprite, quad, {_color.r, _color.g, _color.b, _color.a * std::min(glow, 1.0f)});
  }
  DrawShine(context, quad);
}

void SpriteRenderer::DrawShine(DrawContext& context, const Quad& quad) const {
  // The travelling shine of a material with an "_Opacity": a band of the picture,
  // "_Gradient_tiling.y" of its height, lit with white light of half that opacity.
  // "_Gradien_offset.y" runs from -10 (the band below the picture) to 10 (above it), so the band
  // sweeps up over the picture. The band is cut from the quad as drawn, so it mirrors with it.
  // Names made once: drawing makes no allocation.
  static const std::string kOpacity = "_Opacity";
  static const std::string kOffset = "_Gradien_offset.y";
  static const std::string kTiling = "_Gradient_tiling.y";
  const float opacity = GetFloat(kOpacity);
  if (opacity <= 0.0f || !HasFloat(kOffset)) return;
  const float band = std::clamp(GetFloat(kTiling), 0.05f, 1.0f);
  const float centre = (GetFloat(kOffset) + 10.0f) / 20.0f;
  const float v0 = std::max(0.0f, centre - band * 0.5f);
  const float v1 = std::min(1.0f, centre + band * 0.5f);
  if (v1 <= v0) return;
  auto lerp = [](Vector2 a, Vector2 b, float t) { return Vector2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
  // quad[0] and quad[1] carry the picture's bottom edge, quad[3] and quad[2] its top.
  const Quad strip{lerp(quad[0], quad[3], v0), lerp(quad[1], quad[2], v0), lerp(quad[1], quad[2], v1),
                   lerp(quad[0], quad[3], v1)};
  context.DrawSpriteAdded(*_sprite, strip, {1.0f, 1.0f, 1.0f, _color.a * std::min(opacity, 1.0f) * 0.5f},
                          {0.0f, v0, 1.0f, v1 - v0});
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::SpriteRenderer, "SpriteRenderer")

namespace {
// The colour channels animators may key: "SpriteRenderer.color.a" fades a sprite.
template <float engine::Color::*Channel>
bool RegisterChannel(const char* key) {
  return engine::AnimatedProperties::Register<engine::SpriteRenderer>(
      key, [](const engine::SpriteRenderer& r) { return r.GetColor().*Channel; },
      [](engine::SpriteRenderer& r, float value) {
        // The whole colour is read, changed in one channel and written back, so animating alpha
        // leaves the tint alone.
        engine::Color c = r.GetColor();
        c.*Channel = value;
        r.SetColor(c);
      });
}
// The global exists for its initialiser, which performs the registrations; the chain stops at the
// first one that returns false.
[[maybe_unused]] const bool g_channels = RegisterChannel<&engine::Color::r>("SpriteRenderer.color.r") &&
                                         RegisterChannel<&engine::Color::g>("SpriteRenderer.color.g") &&
                                         RegisterChannel<&engine::Color::b>("SpriteRenderer.color.b") &&
                                         RegisterChannel<&engine::Color::a>("SpriteRenderer.color.a");
}  // namespace
