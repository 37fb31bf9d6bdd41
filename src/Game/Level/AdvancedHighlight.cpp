/*
 * Runs a gradient band over a highlighted object by writing material values to its sprites.
 * ShowAdvancedMaterial starts the Shine coroutine, which waits, takes a place in the shared
 * ConcurrentGlows count, moves the band frame by frame through ApplyGradient and gives the place
 * back. `_glow` records whether this object holds a place, and `_advanced` whether the shine
 * should resume after the object was switched off. Whatever stops the coroutine for good must also
 * call StopCounting, or the place stays taken for the other objects.
 */
#include "Game/Level/AdvancedHighlight.h"

#include <algorithm>
#include <string>

#include "engine/Methods.h"
#include "engine/Random.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/render/SpriteRenderer.h"

namespace Level {

int AdvancedHighlight::ConcurrentGlows = 0;

namespace {

struct AdvancedHighlightBox {
  engine::Vector2 size;
  engine::Vector2 centre;
};

// The upright box around the sprite's four world corners. For a turned sprite it is larger than
// the picture: a 1 by 1 square turned by 45 degrees gives about 1.41 by 1.41, with the same
// centre.
AdvancedHighlightBox AdvancedHighlightBounds(const engine::SpriteRenderer& renderer) {
  const auto quad = renderer.WorldCorners();
  float minX = quad[0].x, maxX = quad[0].x, minY = quad[0].y, maxY = quad[0].y;
  for (const auto& corner : quad) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  return {{maxX - minX, maxY - minY}, {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}};
}

}  // namespace

void AdvancedHighlight::Describe(engine::TypeDescription<AdvancedHighlight>& d) {
  d.Base<Highlight>();
  d.Optional("boundingRenderer", &AdvancedHighlight::_boundingRenderer);
  d.Optional("gradientOpacity", &AdvancedHighlight::_gradientOpacity);
  d.Optional("gradientTiling", &AdvancedHighlight::_gradientTiling);
  d.Optional("gradientRotation", &AdvancedHighlight::_gradientRotation);
  d.Optional("showOnStart", &AdvancedHighlight::_showOnStart);
}

void AdvancedHighlight::OnFirstFrame() {
  if (_showOnStart) ShowAdvancedMaterial();
}

void AdvancedHighlight::OnEnabled() {
  // `_advanced` outlives switching off, so a shine that was shown starts over from its first
  // random wait; one that was hidden stays off.
  if (_advanced && !_glowCoroutine.IsRunning()) _glowCoroutine = StartRoutine(Shine());
}

void AdvancedHighlight::OnDisabled() {
  // A coroutine stopped in mid-shine never reaches its own StopCounting, so the place is given
  // back here.
  StopCounting();
  StopRoutine(_glowCoroutine);
  _glowCoroutine = engine::RoutineHandle();
}

void AdvancedHighlight::OnDestroyed() {
  StopCounting();
  Highlight::OnDestroyed();
}

void AdvancedHighlight::ShowAdvancedMaterial() {
  if (_renderers.empty()) return;
  // Shine begins with a wait of 5 to 30 s, so the band is put at its start position now.
  ApplyGradient({0.0f, ShineStart});
  StopRoutine(_glowCoroutine);
  _glowCoroutine = StartRoutine(Shine());
}

void AdvancedHighlight::HideAdvancedMaterial() {
  StopCounting();
  StopRoutine(_glowCoroutine);
  _glowCoroutine = engine::RoutineHandle();
  // Cleared so that OnEnabled does not start the shine again.
  _advanced = false;
  // Back to the plain highlight's material: no band drawn.
  for (const auto& renderer : _renderers) {
    if (engine::SpriteRenderer* sprite = renderer.Get()) sprite->SetFloat("_Opacity", 0.0f);
  }
  ApplyHighlight();
}

void AdvancedHighlight::StopCounting() {
  // Makes repeated calls harmless: switching off and then destroying the object gives back one
  // place, not two.
  if (!_glow) return;
  _glow = false;
  // The level can reset the count to 0 while this object still holds a place; the lower bound
  // keeps it from going negative.
  ConcurrentGlows = std::max(0, ConcurrentGlows - 1);
}

engine::Routine AdvancedHighlight::Shine() {
  for (;;) {
    co_await engine::Seconds(engine::Random::Range(5.0f, 30.0f));
    // Too many objects shining at once looks like noise: wait for some to finish.
    while (ConcurrentGlows > MaxConcurrentGlows) co_await engine::Seconds(15.0);
    // The loop above lets an object through at a count of 3, making it the fourth; at 4 it waits
    // another 15 s and checks again.
    ++ConcurrentGlows;
    _glow = true;
    // From -10 to 10 in steps of 0.4 takes about 50 frames, so the shine's duration depends on the
    // frame rate. The call after the loop puts the band exactly at its end.
    for (float y = ShineStart; y < ShineEnd; y += ShineStep) {
      ApplyGradient({0.0f, y});
      co_await engine::NextFrame();
    }
    ApplyGradient({0.0f, ShineEnd});
    StopCounting();
    co_await engine::Seconds(engine::Random::Range(20.0f, 30.0f));
  }
}

void AdvancedHighlight::ApplyGradient(engine::Vector2 offset) {
  // The material's property names, made once: a shining frame makes no allocation.
  static const std::string kTilingX = "_Tiling.x", kTilingY = "_Tiling.y", kOffsetX = "_Offset.x",
                           kOffsetY = "_Offset.y", kOpacity = "_Opacity", kGradientTilingX = "_Gradient_tiling.x",
                           kGradientTilingY = "_Gradient_tiling.y", kGradientOffsetX = "_Gradien_offset.x",
                           kGradientOffsetY = "_Gradien_offset.y", kRotation = "_Rotation";
  _advanced = true;
  _gradientOffset = offset;
  engine::SpriteRenderer* bounding = _boundingRenderer.Get();
  // With the first renderer as its own frame, its tiling is 1 and its offset 0.
  if (!bounding && !_renderers.empty()) bounding = _renderers.front().Get();
  if (!bounding) return;
  const AdvancedHighlightBox frame = AdvancedHighlightBounds(*bounding);
  for (const auto& renderer : _renderers) {
    engine::SpriteRenderer* sprite = renderer.Get();
    if (!sprite) continue;
    const AdvancedHighlightBox own = AdvancedHighlightBounds(*sprite);
    // A renderer without area (no picture) has nothing to frame.
    if (own.size.x <= 0.0f || own.size.y <= 0.0f || frame.size.x <= 0.0f || frame.size.y <= 0.0f) continue;
    // The sprite's share of the frame; the check above keeps these divisions and those below from
    // dividing by zero.
    const engine::Vector2 tiling{own.size.x / frame.size.x, own.size.y / frame.size.y};
    sprite->SetFloat(kTilingX, tiling.x);
    sprite->SetFloat(kTilingY, tiling.y);
    // Gives where the sprite's left edge lies within the frame, from 0 to 1 when inside. A sprite
    // 2 wide centred at 1, in a frame 4 wide centred at 0, has tiling 0.5 and offset 0.25 + 0.25 =
    // 0.5: it shows the right half, so the band runs unbroken across several sprites.
    sprite->SetFloat(kOffsetX, (1.0f - tiling.x) * 0.5f - (frame.centre.x - own.centre.x) / own.size.x * tiling.x);
    sprite->SetFloat(kOffsetY, (1.0f - tiling.y) * 0.5f - tiling.y * (frame.centre.y - own.centre.y) / own.size.y);
    sprite->SetFloat(kOpacity, _gradientOpacity);
    sprite->SetFloat(kGradientTilingX, _gradientTiling.x);
    sprite->SetFloat(kGradientTilingY, _gradientTiling.y);
    sprite->SetFloat(kGradientOffsetX, offset.x);
    sprite->SetFloat(kGradientOffsetY, offset.y);
    sprite->SetFloat(kRotation, _gradientRotation);
  }
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::AdvancedHighlight, "AdvancedHighlight")
ENGINE_REGISTER_METHOD(Level::AdvancedHighlight, "ShowAdvancedMaterial", &Level::AdvancedHighlight::ShowAdvancedMaterial)
ENGINE_REGISTER_METHOD(Level::AdvancedHighlight, "HideAdvancedMaterial", &Level::AdvancedHighlight::HideAdvancedMaterial)
