/*
 * Gives a mask component its upright rectangle, first in world units and then in target pixels,
 * and cuts rectangles out of one another. A mask is listed in its world's RenderRegistry while
 * enabled, which is where SpriteRenderer looks for it. Rectangles are worked out from the current
 * transform on every call, so nothing has to be refreshed when the object moves. SpriteRenderer
 * passes the pixel rectangles to SubtractRects and draws once per resulting clip.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {

Rect SpriteMaskBounds(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float left = std::min({a.x, b.x, c.x, d.x});
  const float right = std::max({a.x, b.x, c.x, d.x});
  const float bottom = std::min({a.y, b.y, c.y, d.y});
  const float top = std::max({a.y, b.y, c.y, d.y});
  return {left, bottom, right - left, top - bottom};
}

}  // namespace

void SpriteMask::Describe(TypeDescription<SpriteMask>& d) {
  d.Optional("size", &SpriteMask::_size);
  d.Optional("offset", &SpriteMask::_offset);
}

Rect SpriteMask::WorldRect() const {
  const Transform& transform = GetTransform();
  const float left = _offset.x - _size.x * 0.5f;
  const float bottom = _offset.y - _size.y * 0.5f;
  // All four corners are transformed because, once the object is turned, any of them can be the
  // outermost. Size (2, 1) with offset (0, 0.5) spans local x -1..1 and y 0..1.
  return SpriteMaskBounds(transform.TransformPoint({left, bottom}), transform.TransformPoint({left + _size.x, bottom}),
                          transform.TransformPoint({left + _size.x, bottom + _size.y}),
                          transform.TransformPoint({left, bottom + _size.y}));
}

Rect SpriteMask::PixelRect(const Camera& camera, float targetWidth, float targetHeight) const {
  const Rect world = WorldRect();
  const Vector2 low = camera.WorldToPixel(world.Min(), targetWidth, targetHeight);
  const Vector2 high = camera.WorldToPixel(world.Max(), targetWidth, targetHeight);
  // Two opposite corners suffice for an upright box, so each is passed twice. Taking min and max
  // again keeps width and height from going negative if the mapping to pixels flips an axis.
  return SpriteMaskBounds(low, high, low, high);
}

void SpriteMask::OnEnabled() { RenderRegistry::Of(GetSceneObject().GetWorld()).Add(*this); }

void SpriteMask::OnDisabled() { RenderRegistry::Of(GetSceneObject().GetWorld()).Remove(*this); }

// Each hole cuts only what the earlier holes left, so holes may overlap. A 10 by 10 area at the
// origin with a 2 by 2 hole at (4, 4) leaves {0,0,10,4}, {0,6,10,4}, {0,4,4,2} and {6,4,4,2}: 96
// of 100 units. An area without extent gives no pieces.
std::vector<Rect> SubtractRects(Rect area, const std::vector<Rect>& holes) {
  std::vector<Rect> pieces;
  if (area.width > 0.0f && area.height > 0.0f) pieces.push_back(area);
  for (const Rect& hole : holes) {
    std::vector<Rect> next;
    for (const Rect& piece : pieces) {
      const float left = std::max(piece.x, hole.x);
      const float right = std::min(piece.x + piece.width, hole.x + hole.width);
      const float bottom = std::max(piece.y, hole.y);
      const float top = std::min(piece.y + piece.height, hole.y + hole.height);
      // Edges that merely touch, or a hole of zero width or height, count as no overlap, so the
      // piece is not split needlessly.
      if (left >= right || bottom >= top) {
        next.push_back(piece);
        continue;
      }
      // Below and above the hole across the whole piece, then left and right of it in its band.
      if (bottom > piece.y) next.push_back({piece.x, piece.y, piece.width, bottom - piece.y});
      if (top < piece.y + piece.height) next.push_back({piece.x, top, piece.width, piece.y + piece.height - top});
      if (left > piece.x) next.push_back({piece.x, bottom, left - piece.x, top - bottom});
      if (right < piece.x + piece.width) next.push_back({right, bottom, piece.x + piece.width - right, top - bottom});
    }
    pieces = std::move(next);
  }
  return pieces;
}

}  // namespace engine

ENGINE_REGISTER_ENUM(engine::SpriteMaskInteraction, "SpriteMaskInteraction",
                     {{"None", engine::SpriteMaskInteraction::None},
                      {"VisibleInsideMask", engine::SpriteMaskInteraction::VisibleInsideMask},
                      {"VisibleOutsideMask", engine::SpriteMaskInteraction::VisibleOutsideMask}})
ENGINE_REGISTER_COMPONENT(engine::SpriteMask, "SpriteMask")
