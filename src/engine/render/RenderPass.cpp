/*
 * Turns the contents of a world's registry into one finished picture. Draw first filters and sorts
 * cameras and renderables into lists of its own, then replays the whole renderable list once per
 * camera inside that camera's clip, and last draws the overlays unclipped over the full target.
 * The three ordering functions keep no state and hand back pointers they don't own.
 */
#include "engine/render/RenderPass.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {
Quad RectQuad(Rect r) { return {Vector2{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}; }
}  // namespace

std::vector<Camera*> RenderPass::CameraOrder(const std::vector<Camera*>& cameras) {
  std::vector<Camera*> sorted;
  for (Camera* camera : cameras) {
    if (camera->IsActiveAndEnabled()) sorted.push_back(camera);
  }
  // std::sort is not stable, so creation order is part of the key to keep equal depths in the same
  // order every frame.
  std::sort(sorted.begin(), sorted.end(), [](const Camera* a, const Camera* b) {
    return std::make_tuple(a->Depth(), a->CreationOrder()) < std::make_tuple(b->Depth(), b->CreationOrder());
  });
  return sorted;
}

std::vector<Renderable*> RenderPass::DrawOrder(const std::vector<Renderable*>& renderables) {
  const std::vector<std::string> layers = SortingLayers::Names();
  // Each layer name is resolved to its index once, before sorting, so comparisons work on numbers
  // instead of searching the name list. Layer 1 order 9 comes before layer 2 order 0, because the
  // layer is compared first.
  struct Keyed {
    int layer;
    int order;
    long long creation;
    Renderable* item;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(renderables.size());
  for (Renderable* r : renderables) {
    if (r->Visible()) {
      keyed.push_back({SortingLayers::IndexOf(layers, r->SortingLayer()), r->SortingOrder(), r->CreationOrder(), r});
    }
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return std::tie(a.layer, a.order, a.creation) < std::tie(b.layer, b.order, b.creation);
  });
  std::vector<Renderable*> sorted;
  sorted.reserve(keyed.size());
  for (const Keyed& k : keyed) sorted.push_back(k.item);
  return sorted;
}

std::vector<Overlay*> RenderPass::OverlayOrder(const std::vector<Overlay*>& overlays) {
  std::vector<Overlay*> sorted;
  for (Overlay* overlay : overlays) {
    if (overlay->Visible()) sorted.push_back(overlay);
  }
  std::sort(sorted.begin(), sorted.end(), [](const Overlay* a, const Overlay* b) {
    return std::make_tuple(a->OverlayOrder(), a->CreationOrder()) <
           std::make_tuple(b->OverlayOrder(), b->CreationOrder());
  });
  return sorted;
}

void RenderPass::Draw(World& world, DrawContext& context) {
  const auto width = static_cast<float>(context.Width());
  const auto height = static_cast<float>(context.Height());
  // Runs before the registry lookup, so a world that never registered anything still gives a black
  // picture.
  context.FillQuad(RectQuad({0, 0, width, height}), {0, 0, 0, 1});
  RenderRegistry* registry = RenderRegistry::Find(world);
  if (!registry) return;
  // Copies: drawing code may enable or disable things.
  const std::vector<Camera*> cameras = CameraOrder(registry->Cameras());
  const std::vector<Renderable*> renderables = DrawOrder(registry->Renderables());
  for (Camera* camera : cameras) {
    const Rect viewport = camera->PixelRect(width, height);
    // An empty viewport skips both the clear and the clip push, which keeps PushClip and PopClip
    // paired.
    if (viewport.width <= 0 || viewport.height <= 0) continue;
    if (camera->ClearMode() == CameraClearMode::Color) {
      Color clear = camera->ClearColor();
      // The clear is opaque whatever alpha the camera's colour carries.
      clear.a = 1.0f;
      context.FillQuad(RectQuad(viewport), clear);
    }
    context.PushClip(viewport);
    for (Renderable* renderable : renderables) renderable->Draw(context, *camera);
    context.PopClip();
  }
  // Overlays are gathered only now, so one enabled or disabled while the cameras drew is taken
  // into account this frame.
  for (Overlay* overlay : OverlayOrder(registry->Overlays())) overlay->Draw(context);
}

}  // namespace engine
