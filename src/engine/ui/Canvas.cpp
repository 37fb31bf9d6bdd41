/*
 * Lays out a UI tree for a screen size, flattens it into a drawing list and draws that list,
 * either over the screen or through a camera. Both draw calls lay out first and then walk the
 * elements, and only a root canvas draws, since its walk already covers the canvases below it. The
 * last screen size is kept between passes and feeds the layout area, which in turn feeds the scale
 * factor and the size. Enabling puts the canvas in the world's render registry under its current
 * mode, and disabling takes it out.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace ui {
namespace {
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x);
  float y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width);
  float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The order matters: the rectangle is placed first because a fitter reads its size, and children
// come last because they depend on the result. An inactive element still gets its rectangle
// applied, but its fitters and groups are skipped.
void LayOut(SceneObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) rect->ApplyLayout();
  if (object.ActiveInHierarchy()) {
    for (const auto& component : object.Components()) {
      if (auto* fitter = dynamic_cast<AspectRatioFitter*>(component.get()); fitter && fitter->Enabled()) fitter->Fit();
      auto* group = dynamic_cast<LayoutGroup*>(component.get());
      if (group && group->Enabled()) group->Arrange();
    }
  }
  for (Transform* child : object.GetTransform().Children()) LayOut(child->GetSceneObject());
}

void Collect(SceneObject& object, std::optional<Rect> clip, std::vector<Canvas::Element>& out) {
  if (!object.ActiveInHierarchy() || object.DestroyRequested()) return;
  // The components are walked as they are: a list of them for each element would cost a frame
  // an allocation per element.
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->Enabled()) out.push_back({graphic, clip});
  }
  auto* rect = object.GetComponent<RectTransform>();
  if (rect && rect->ClipsChildren()) {
    Rect own = rect->WorldRect();
    // Set after the element's own graphics are listed, so a clipping element cuts its children but
    // not itself. The clip is passed by value, so siblings are unaffected.
    clip = clip ? Intersect(*clip, own) : own;
  }
  for (Transform* child : object.GetTransform().Children()) Collect(child->GetSceneObject(), clip, out);
}
}  // namespace

Canvas::Canvas() : _creationOrder(NextCreationOrder()) {}

void Canvas::Describe(TypeDescription<Canvas>& d) {
  d.Optional("renderMode", &Canvas::_renderMode);
  d.Optional("referenceResolution", &Canvas::_referenceResolution);
  d.Optional("sortingOrder", &Canvas::_sortingOrder);
  d.Optional("sortingLayer", &Canvas::_sortingLayer);
}

void Canvas::SetRenderMode(RenderMode mode) {
  _renderMode = mode;
  if (_registered) {
    // Unregister goes by the mode recorded at registration, so the new mode can be stored before
    // it runs.
    Unregister();
    Register();
  }
}

bool Canvas::IsRoot() const {
  for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    if (t->GetSceneObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::SetLayoutCamera(Camera* camera) { _layoutCamera = Ref<Camera>(camera); }

Rect Canvas::LayoutArea() const {
  if (const Camera* camera = _layoutCamera.Get()) {
    const Rect area = camera->PixelRect(_screen.x, _screen.y);
    // An empty camera area falls back to the whole screen.
    if (area.width > 0.0f && area.height > 0.0f) return area;
  }
  return {0.0f, 0.0f, _screen.x, _screen.y};
}

float Canvas::ScaleFactor() const {
  if (!DrivesOwnRect() || _referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) return 1.0f;
  const Rect area = LayoutArea();
  // On a 1280x1024 area with a 1920x1080 reference the ratios are about 0.667 and 0.948; the
  // smaller wins, and Size() then gives 1920 x 1536 units.
  float scale = std::min(area.width / _referenceResolution.x, area.height / _referenceResolution.y);
  return scale > 0.0f ? scale : 1.0f;
}

Vector2 Canvas::Size() const {
  if (DrivesOwnRect()) {
    const Rect area = LayoutArea();
    return Vector2{area.width, area.height} / ScaleFactor();
  }
  auto* rect = GetSceneObject().GetComponent<RectTransform>();
  return rect ? rect->Size() : Vector2{};
}

void Canvas::UpdateLayout(Vector2 screenSize) {
  // A zero or negative size keeps the last one, so the layout does not work from an empty screen.
  if (screenSize.x > 0.0f && screenSize.y > 0.0f) _screen = screenSize;
  if (DrivesOwnRect()) {
    // The canvas's world space is the screen: its centre at the screen's, one unit = ScaleFactor px.
    Transform& transform = GetTransform();
    Transform* parent = transform.Parent();
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1.0f, 1.0f, 1.0f};
    float scale = ScaleFactor();
    // The parent's rotation and scale are cancelled out: with a scale factor of 0.5 under a parent
    // scaled by 2, the local scale is 0.25. A parent scale of 0 cannot be divided by, so the
    // factor is then used as it is.
    transform.SetLocalRotation(parent ? -parent->Rotation() : 0.0f);
    transform.SetLocalScale({parentScale.x != 0.0f ? scale / parentScale.x : scale,
                             parentScale.y != 0.0f ? scale / parentScale.y : scale, 1.0f});
    Vector3 position = transform.Position();
    const Rect area = LayoutArea();
    transform.SetPosition({area.x + area.width * 0.5f, area.y + area.height * 0.5f, position.z});
  }
  // Lives until the function returns, so the pass spans the whole walk below.
  RectTransform::LayoutPass pass;
  LayOut(GetSceneObject());
}

const std::vector<Canvas::Element>& Canvas::Elements() const {
  _elements.clear();
  Collect(GetSceneObject(), std::nullopt, _elements);
  return _elements;
}

std::optional<Vector2> Canvas::ScreenToCanvasWorld(Vector2 screen) const {
  if (_renderMode == RenderMode::ScreenSpaceOverlay) return screen;
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
}

std::vector<Canvas*> Canvas::ScreenCanvases(const World& world) {
  std::vector<Canvas*> canvases;
  RenderRegistry* registry = RenderRegistry::Find(world);
  if (!registry) return canvases;
  for (Overlay* overlay : RenderPass::OverlayOrder(registry->Overlays())) {
    if (auto* canvas = dynamic_cast<Canvas*>(overlay)) canvases.push_back(canvas);
  }
  return canvases;
}

void Canvas::DrawElements(DrawContext& context, const CanvasPixels& pixels) {
  for (const Element& element : Elements()) {
    // The list is flat and each clip is already intersected with those above it, so one push and
    // one pop per element are enough.
    if (element.clip) context.PushClip(pixels.ToPixelRect(*element.clip));
    element.graphic->DrawGraphic(context, pixels);
    if (element.clip) context.PopClip();
  }
}

void Canvas::Draw(DrawContext& context) {
  if (_renderMode != RenderMode::ScreenSpaceOverlay || !IsRoot()) return;
  const auto width = static_cast<float>(context.Width());
  const auto height = static_cast<float>(context.Height());
  UpdateLayout({width, height});
  DrawElements(context, CanvasPixels(width, height));
}

void Canvas::Draw(DrawContext& context, const Camera& camera) {
  if (_renderMode != RenderMode::WorldSpace || !IsRoot()) return;
  const auto width = static_cast<float>(context.Width());
  const auto height = static_cast<float>(context.Height());
  UpdateLayout({width, height});
  DrawElements(context, CanvasPixels(width, height, &camera));
}

void Canvas::OnCreated() { RectTransform::Of(GetSceneObject()); }

void Canvas::OnEnabled() {
  Register();
  EventSystem::Ensure(GetSceneObject().GetWorld());
}

void Canvas::OnDisabled() { Unregister(); }

// A canvas is both an Overlay and a Renderable, so the cast chooses which list it joins. The mode
// used is recorded for Unregister.
void Canvas::Register() {
  RenderRegistry& registry = RenderRegistry::Of(GetSceneObject().GetWorld());
  if (_renderMode == RenderMode::ScreenSpaceOverlay) {
    registry.Add(static_cast<Overlay&>(*this));
  } else {
    registry.Add(static_cast<Renderable&>(*this));
  }
  _registered = true;
  _registeredMode = _renderMode;
}

void Canvas::Unregister() {
  if (!_registered) return;
  RenderRegistry& registry = RenderRegistry::Of(GetSceneObject().GetWorld());
  if (_registeredMode == RenderMode::ScreenSpaceOverlay) {
    registry.Remove(static_cast<Overlay&>(*this));
  } else {
    registry.Remove(static_cast<Renderable&>(*this));
  }
  _registered = false;
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_ENUM(engine::ui::RenderMode, "RenderMode",
                     {{"ScreenSpaceOverlay", engine::ui::RenderMode::ScreenSpaceOverlay},
                      {"WorldSpace", engine::ui::RenderMode::WorldSpace}})
ENGINE_REGISTER_COMPONENT(engine::ui::Canvas, "Canvas")
