/*
 * Draws a light by mapping the sprite's world corners to pixels and passing them to the context's
 * additive sprite call, with the intensity worked into the tint's alpha.
 */
#include "engine/render/Light2D.h"

#include <algorithm>

#include "engine/content/Registration.h"
#include "engine/render/Camera.h"

namespace engine {

void Light2D::Describe(TypeDescription<Light2D>& d) {
  d.Base<SpriteRenderer>();
  d.Optional("intensity", &Light2D::_intensity);
}

void Light2D::Draw(DrawContext& context, const Camera& camera) {
  const Sprite* sprite = GetSprite();
  if (!sprite) return;
  Quad quad = WorldCorners();
  const auto width = static_cast<float>(context.Width());
  const auto height = static_cast<float>(context.Height());
  for (Vector2& corner : quad) corner = camera.WorldToPixel(corner, width, height);
  Color glow = GetColor();
  // Alpha 0.5 at intensity 0.8 gives 0.4; an intensity above 1 helps only until alpha reaches 1.
  glow.a = std::clamp(glow.a * _intensity, 0.0f, 1.0f);
  context.DrawSpriteAdded(*sprite, quad, glow);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Light2D, "Light2D")
