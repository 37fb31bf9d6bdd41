/*
 * Draws one frame of a world into a DrawContext, working from the lists in the world's
 * RenderRegistry. Draw filters and sorts cameras and renderables once, runs each camera with a
 * non-empty viewport over that same renderable list, then sorts and draws the overlays on top. The
 * ordering functions come in pairs, the one returning a vector calling the one that fills a
 * caller's vector. A clip or layer opened for a camera is closed again, innermost first, before
 * the next camera starts.
 */
#include "engine/render/RenderPass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {
Quad RectQuad(Rect r) { return {Vector2{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}; }

// The camera's grade: its colour over the whole picture, and a vignette darkening towards the
// edges, made of eight nested frames of the colour darkened, each a sixty-fourth of the picture's
// height deeper than the last, so that the edge gets all eight and the shade fades inwards.
void RenderPassPostProcess(DrawContext& context, const Camera& camera, Rect viewport) {
  const Color grade = camera.PostProcessColor();
  context.FillQuad(RectQuad(viewport), grade);
  // The vignette's alpha is a quarter of the grade's, so a grade with alpha 0.4 paints rings of
  // alpha 0.1 that build up where they overlap.
  const Color edge{grade.r * 0.25f, grade.g * 0.2f, grade.b * 0.15f, std::min(1.0f, grade.a * 0.25f)};
  const float step = viewport.height / 64.0f;
  // With a viewport 640 high the step is 10, so the bands are 10, 20 and so on to 80 deep. A point
  // 15 from one edge and far from the others lies outside the first ring but inside the other
  // seven.
  for (int ring = 1; ring <= 8; ++ring) {
    const float band = step * static_cast<float>(ring);
    context.FillQuad(RectQuad({viewport.x, viewport.y, viewport.width, band}), edge);
    context.FillQuad(RectQuad({viewport.x, viewport.y + viewport.height - band, viewport.width, band}), edge);
    // The side bars start above the bottom bar and stop below the top one, hence the height less
    // two bands. Full-height bars would blend the corners twice within one ring.
    context.FillQuad(RectQuad({viewport.x, viewport.y + band, band, viewport.height - 2 * band}), edge);
    context.FillQuad(RectQuad({viewport.x + viewport.width - band, viewport.y + band, band, viewport.height - 2 * band}), edge);
  }
}

// Tests position and size alike, so a viewport starting at 0 but 100.5 wide fails and its camera
// is drawn without a layer.
bool RenderPassOnWholePixels(Rect r) {
  return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
         r.height == std::floor(r.height);
}
}  // namespace

std::vector<Camera*> RenderPass::CameraOrder(const std::vector<Camera*>& cameras) {
  std::vector<Camera*> sorted;
  CameraOrder(cameras, sorted);
  return sorted;
}

void RenderPass::CameraOrder(const std::vector<Camera*>& cameras, std::vector<Camera*>& sorted) {
  sorted.clear();
  for (Camera* camera : cameras) {
    if (camera->IsActiveAndEnabled()) sorted.push_back(camera);
  }
  // Creation order breaks ties between equal depths, because std::sort alone does not keep equal
  // elements in their incoming order.
  std::sort(sorted.begin(), sorted.end(), [](const Camera* a, const Camera* b) {
    return std::make_tuple(a->Depth(), a->CreationOrder()) < std::make_tuple(b->Depth(), b->CreationOrder());
  });
}

std::vector<Renderable*> RenderPass::DrawOrder(const std::vector<Renderable*>& renderables) {
  std::vector<Renderable*> sorted;
  DrawOrder(renderables, sorted);
  return sorted;
}

namespace {
// Sort keys gathered once per renderable, so that the layer's name is searched for once per item
// and not again in each comparison.
struct RenderPassKeyed {
  int layer;
  int order;
  long long creation;
  Renderable* item;
};
}  // namespace

void RenderPass::DrawOrder(const std::vector<Renderable*>& renderables, std::vector<Renderable*>& sorted) {
  static thread_local std::vector<RenderPassKeyed> keyed;
  // Fetched once for the whole pass over the items; the reference must not outlive a change of the
  // layers, so it is only used within this call.
  const std::vector<std::string>& layers = SortingLayers::NameList();
  keyed.clear();
  for (Renderable* r : renderables) {
    if (r->Visible()) {
      keyed.push_back({SortingLayers::IndexOf(layers, r->SortingLayer()), r->SortingOrder(), r->CreationOrder(), r});
    }
  }
  std::sort(keyed.begin(), keyed.end(), [](const RenderPassKeyed& a, const RenderPassKeyed& b) {
    return std::tie(a.layer, a.order, a.creation) < std::tie(b.layer, b.order, b.creation);
  });
  sorted.clear();
  for (const RenderPassKeyed& k : keyed) sorted.push_back(k.item);
}

std::vector<Overlay*> RenderPass::OverlayOrder(const std::vector<Overlay*>& overlays) {
  std::vector<Overlay*> sorted;
  OverlayOrder(overlays, sorted);
  return sorted;
}

void RenderPass::OverlayOrder(const std::vector<Overlay*>& overlays, std::vector<Overlay*>& sorted) {
  sorted.clear();
  for (Overlay* overlay : overlays) {
    if (overlay->Visible()) sorted.push_back(overlay);
  }
  std::sort(sorted.begin(), sorted.end(), [](const Overlay* a, const Overlay* b) {
    return std::make_tuple(a->OverlayOrder(), a->CreationOrder()) <
           std::make_tuple(b->OverlayOrder(), b->CreationOrder());
  });
}

void RenderPass::Draw(World& world, DrawContext& context) {
  const auto width = static_cast<float>(context.Width());
  const auto height = static_cast<float>(context.Height());
  RenderRegistry* registry = RenderRegistry::Find(world);
  if (!registry) {
    context.FillQuad(RectQuad({0, 0, width, height}), {0, 0, 0, 1});
    return;
  }
  // Kept from frame to frame (a draw pass never runs inside another), and copies: drawing code may
  // enable or disable things.
  static thread_local std::vector<Camera*> cameras;
  static thread_local std::vector<Renderable*> renderables;
  static thread_local std::vector<Overlay*> overlays;
  CameraOrder(registry->Cameras(), cameras);
  DrawOrder(registry->Renderables(), renderables);
  // The empty test comes first because front() needs an element. With a 1920x1080 target, a first
  // camera covering 0, 0, 1920, 1080 in Color mode makes the black fill needless; one covering
  // only the left half does not.
  const bool firstClearsAll = !cameras.empty() && cameras.front()->ClearMode() == CameraClearMode::Color && [&] {
    const Rect v = cameras.front()->PixelRect(width, height);
    return v.x <= 0.0f && v.y <= 0.0f && v.width >= width && v.height >= height;
  }();
  if (!firstClearsAll) context.FillQuad(RectQuad({0, 0, width, height}), {0, 0, 0, 1});
  for (Camera* camera : cameras) {
    const Rect viewport = camera->PixelRect(width, height);
    // Skipped before anything is pushed, so no clip or layer is left open by an empty viewport.
    if (viewport.width <= 0 || viewport.height <= 0) continue;
    // A camera that clears its whole viewport, on whole pixels, starts its picture afresh: its
    // drawing may be kept by the target from frame to frame as a layer.
    const bool layered = camera->ClearMode() == CameraClearMode::Color && camera->DrawsRenderables() &&
                         RenderPassOnWholePixels(viewport);
    // A layered camera opens its clip and layer before the clear, so that the clear colour becomes
    // part of the layer. The others push their clip only after clearing.
    if (layered) {
      context.PushClip(viewport);
      context.BeginLayer(camera->InstanceId());
    }
    if (camera->ClearMode() == CameraClearMode::Color) {
      Color clear = camera->ClearColor();
      // The clear is forced opaque, so nothing drawn earlier shows through it whatever alpha the
      // camera's colour has.
      clear.a = 1.0f;
      context.FillQuad(RectQuad(viewport), clear);
    }
    // Leaving here needs no clean-up: layered requires DrawsRenderables, so neither a clip nor a
    // layer is open yet.
    if (!camera->DrawsRenderables()) continue;
    if (layered) {
      context.LayerBreak();
    } else {
      context.PushClip(viewport);
    }
    // The list was fixed before the first camera drew, so a renderable hidden by drawing code
    // during this pass is still drawn in it.
    for (Renderable* renderable : renderables) {
      renderable->Draw(context, *camera);
      if (layered) context.LayerBreak();
    }
    // Drawn while the clip and any layer are still open, so the grade stays inside the viewport
    // and belongs to the layer.
    if (camera->PostProcessing()) RenderPassPostProcess(context, *camera, viewport);
    if (layered) context.EndLayer();
    context.PopClip();
  }
  // Sorted only now, after the cameras, so overlays shown or hidden while the renderables drew are
  // taken as they stand at this point.
  OverlayOrder(registry->Overlays(), overlays);
  for (Overlay* overlay : overlays) overlay->Draw(context);
}

}  // namespace engine
