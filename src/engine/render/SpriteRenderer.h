#pragma once

#include "engine/Color.h"
#include "engine/animation/ISpriteTarget.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

// Draws a sprite at its object's transform, tinted by a colour and optionally mirrored:
//
//   {"type": "SpriteRenderer", "sprite": "sprites/Splash/Sun", "color": "#FFFFFFFF",
//    "flipX": false, "flipY": false, "sortingLayer": "Units", "sortingOrder": 3,
//    "maskInteraction": "None"}
// With "VisibleInsideMask" it is drawn only where the world's sprite masks lie, with
// "VisibleOutsideMask" only where none lies.
// Colour tweens and animator sprite frames act on it through IColorTarget and ISpriteTarget.
class SpriteRenderer : public Renderer, public IColorTarget, public ISpriteTarget {
 public:
  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }
  Color GetColor() const override { return _color; }
  void SetColor(Color color) override { _color = color; }
  const Asset* SpriteFrame() const override { return _sprite; }
  void SetSpriteFrame(const Asset* sprite) override { _sprite = dynamic_cast<const Sprite*>(sprite); }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
  void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

  bool Visible() const override;
  // The sprite's corners in world space (bottom left, bottom right, top right, top left, before
  // mirroring).
  Quad WorldCorners() const;
  void Draw(DrawContext& context, const Camera& camera) override;

  static void Describe(TypeDescription<SpriteRenderer>& d);

 private:
  // The travelling shine of a highlight laid over the drawn picture.
  void DrawShine(DrawContext& context, const Quad& quad) const;
  void DrawQuad(DrawContext& context, const Quad& quad);

  const Sprite* _sprite = nullptr;
  Color _color{};
  bool _flipX = false;
  bool _flipY = false;
  SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace engine
