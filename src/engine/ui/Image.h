#pragma once

#include "engine/content/TypeDescription.h"
#include "engine/animation/ISpriteTarget.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite in its element's rectangle (a plain colour when it has none):
//
//   {"type": "Image", "sprite": "sprites/Hud/Bar", "color": "#FFFFFFFF", "preserveAspect": false,
//    "imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0.5,
//    "fillClockwise": true}
//
// `preserveAspect` shrinks the picture to the sprite's proportions inside the rectangle, towards the
// pivot. A filled image shows `fillAmount` (0..1) of itself: horizontally from the left (origin 0)
// or right (1), vertically from the bottom (0) or top (1), or radially around its centre starting
// at the bottom (0), right (1), top (2) or left (3), clockwise or not.
class Image : public Graphic, public ISpriteTarget {
 public:
  static void Describe(TypeDescription<Image>& d);

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }
  const Asset* SpriteFrame() const override { return _sprite; }
  void SetSpriteFrame(const Asset* sprite) override { _sprite = dynamic_cast<const Sprite*>(sprite); }
  // Shown instead of the sprite while set (sprite-swap transitions).
  const Sprite* OverrideSprite() const { return _overrideSprite; }
  void SetOverrideSprite(const Sprite* sprite) { _overrideSprite = sprite; }
  const Sprite* ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  float FillAmount() const { return _fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

  // Sizes the rectangle to the sprite's pixels (canvas units); nothing without a sprite.
  void SetNativeSize();

  // Whether a point given in 0..1 of the rectangle lies in the radial fill.
  bool InRadialFill(Vector2 normalized) const;

 protected:
  void OnDraw(DrawContext& context, const CanvasPixels& pixels) override;

 private:
  // The drawn part of the rectangle (local units) and of the sprite (0..1).
  Rect DrawnRect() const;
  void DrawPart(DrawContext& context, const CanvasPixels& pixels, Rect local, Rect uv);
  void DrawRadial(DrawContext& context, const CanvasPixels& pixels, Rect local);

  const Sprite* _sprite = nullptr;
  const Sprite* _overrideSprite = nullptr;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  int _fillOrigin = 0;
  float _fillAmount = 1.0f;
  bool _fillClockwise = true;
  bool _preserveAspect = false;
};

}  // namespace ui
}  // namespace engine
