#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;

// How a sprite renderer meets the sprite masks of its world: drawn everywhere, only where a mask
// lies, or only where none lies.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A rectangle of the world that masks sprites: renderers that are visible inside masks are drawn
// only within it, those visible outside masks everywhere but there. The rectangle is the box of
// `size` around the object's position moved by `offset`, scaled and turned with the object and
// taken as its upright bounds.
//
//   {"type": "SpriteMask", "size": [2, 1], "offset": [0, 0.5]}
class SpriteMask : public Behaviour {
 public:
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }

  // The mask's upright bounds in world units.
  Rect WorldRect() const;
  // The same on a target of that size, seen by the camera.
  Rect PixelRect(const Camera& camera, float targetWidth, float targetHeight) const;

  void OnEnabled() override;
  void OnDisabled() override;

  static void Describe(TypeDescription<SpriteMask>& d);

 private:
  Vector2 _size{1.0f, 1.0f};
  Vector2 _offset{};
};

// The parts of `area` not covered by any of `holes`, as rectangles that do not overlap.
std::vector<Rect> SubtractRects(Rect area, const std::vector<Rect>& holes);

}  // namespace engine
