#pragma once

#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/Renderable.h"

namespace engine {

class Camera;
class World;

// The draw pass of a frame: the target is cleared to black; then each enabled camera of the world
// by depth (equal depths in creation order) clears its viewport (unless its clear mode is
// "Nothing") and draws, clipped to its viewport, every visible renderable by sorting layer, order in
// layer and creation order (a camera that draws no renderables only clears); then the screen-space
// overlays by order and creation order. The black clear is left out when the first camera clears
// the whole target anyway. The pass keeps its sorted lists from frame to frame, so a frame's drawing
// allocates nothing once they have grown.
class RenderPass {
 public:
  static void Draw(World& world, DrawContext& context);

  // The sorted lists the pass works from (visible items only).
  static std::vector<Camera*> CameraOrder(const std::vector<Camera*>& cameras);
  static std::vector<Renderable*> DrawOrder(const std::vector<Renderable*>& renderables);
  static std::vector<Overlay*> OverlayOrder(const std::vector<Overlay*>& overlays);

  // The same into lists kept by the caller (emptied first).
  static void CameraOrder(const std::vector<Camera*>& cameras, std::vector<Camera*>& sorted);
  static void DrawOrder(const std::vector<Renderable*>& renderables, std::vector<Renderable*>& sorted);
  static void OverlayOrder(const std::vector<Overlay*>& overlays, std::vector<Overlay*>& sorted);
};

}  // namespace engine
