#pragma once

#include "engine/render/SpriteRenderer.h"

namespace engine {

// A light of the 2D world: its sprite (a soft glow) is added onto what lies under it, brightening
// it, by the sprite's colour times `intensity`:
//
//   {"type": "Light2D", "sprite": "sprites/Dark/Glow", "color": "#FFD27AFF", "intensity": 0.8,
//    "sortingLayer": "Effects"}
// Switched off (the component disabled), it draws nothing.
class Light2D : public SpriteRenderer {
 public:
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }

  bool Visible() const override { return _intensity > 0.0f && SpriteRenderer::Visible(); }
  void Draw(DrawContext& context, const Camera& camera) override;

  static void Describe(TypeDescription<Light2D>& d);

 private:
  float _intensity = 1.0f;
};

}  // namespace engine
