/*
 * Maps between world units and pixels for an orthographic view, and finds which enabled cameras
 * draw and in what order. A camera joins its world's RenderRegistry when enabled and leaves it
 * when disabled; Main and AllCameras read that registry for the current world. Conversions start
 * from PixelRect, the viewport cut to the target, and centre the object's position in it. The
 * screen versions pass the Screen size to the versions that take a target size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <stdexcept>

#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace engine {

// The order number is taken once, here, so disabling and enabling a camera again does not change
// its place among cameras of equal depth.
Camera::Camera() : _creationOrder(NextCreationOrder()) {}

void Camera::Describe(TypeDescription<Camera>& d) {
  // Bound through the setter instead of the field, so the size check covers authored values too.
  d.Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize);
  d.Optional("depth", &Camera::_depth);
  d.Optional("viewport", &Camera::_viewport);
  d.Optional("clearMode", &Camera::_clearMode);
  d.Optional("clearColor", &Camera::_clearColor);
  d.Optional("postProcessing", &Camera::_postProcessing);
  d.Optional("postProcessColor", &Camera::_postProcessColor);
}

void Camera::SetOrthographicSize(float size) {
  // Written as a negation so that NaN is refused as well. The conversions divide by this size, so
  // zero must never be stored.
  if (!(size > 0.0f)) throw std::invalid_argument("orthographicSize must be greater than 0");
  _orthographicSize = size;
}

void Camera::OnEnabled() { RenderRegistry::Of(GetSceneObject().GetWorld()).Add(*this); }

void Camera::OnDisabled() { RenderRegistry::Of(GetSceneObject().GetWorld()).Remove(*this); }

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  World* world = World::Current();
  if (!world) return cameras;
  if (RenderRegistry* registry = RenderRegistry::Find(*world)) cameras = registry->Cameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
    return a->CreationOrder() < b->CreationOrder();
  });
  return cameras;
}

Camera* Camera::Main() {
  World* world = World::Current();
  RenderRegistry* registry = world ? RenderRegistry::Find(*world) : nullptr;
  if (!registry || registry->Cameras().empty()) return nullptr;
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  // One pass keeps the earliest made camera and the earliest made tagged one, so the registry's
  // own order does not matter.
  for (Camera* camera : registry->Cameras()) {
    if (!first || camera->CreationOrder() < first->CreationOrder()) first = camera;
    if (camera->GetSceneObject().Tag() == "MainCamera" &&
        (!tagged || camera->CreationOrder() < tagged->CreationOrder())) {
      tagged = camera;
    }
  }
  return tagged ? tagged : first;
}

Rect Camera::PixelRect(float targetWidth, float targetHeight) const {
  // The viewport is cut to the screen.
  const float x0 = std::clamp(_viewport.x, 0.0f, 1.0f);
  const float y0 = std::clamp(_viewport.y, 0.0f, 1.0f);
  // Each edge is clamped, not the width: x -0.25 with width 0.75 gives edges 0 and 0.5, so 400
  // pixels of an 800 pixel target.
  const float x1 = std::clamp(_viewport.x + _viewport.width, 0.0f, 1.0f);
  const float y1 = std::clamp(_viewport.y + _viewport.height, 0.0f, 1.0f);
  return {x0 * targetWidth, y0 * targetHeight, (x1 - x0) * targetWidth, (y1 - y0) * targetHeight};
}

Rect Camera::PixelRect() const {
  return PixelRect(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

float Camera::Aspect() const {
  const Rect rect = PixelRect();
  // A viewport without height has no ratio; 1 avoids the division by zero.
  return rect.height > 0.0f ? rect.width / rect.height : 1.0f;
}

Vector2 Camera::WorldToPixel(Vector2 world, float targetWidth, float targetHeight) const {
  const Rect rect = PixelRect(targetWidth, targetHeight);
  const Vector3 eye = GetTransform().Position();
  // Pixels per world unit: the viewport's height spans twice the orthographic size.
  const float scale = rect.height / (2.0f * _orthographicSize);
  // With a full viewport on 1920 by 1080 and size 5.4, the scale is 1080 / 10.8 = 100, so a point
  // 2 units right of the eye lands at x = 960 + 200 = 1160.
  return {rect.x + rect.width * 0.5f + (world.x - eye.x) * scale,
          rect.y + rect.height * 0.5f + (world.y - eye.y) * scale};
}

Vector2 Camera::PixelToWorld(Vector2 pixel, float targetWidth, float targetHeight) const {
  const Rect rect = PixelRect(targetWidth, targetHeight);
  const Vector3 eye = GetTransform().Position();
  // The inverse of WorldToPixel. A viewport without height would give scale 0 and a division by it
  // below, so 1 stands in.
  const float scale = rect.height > 0.0f ? rect.height / (2.0f * _orthographicSize) : 1.0f;
  return {eye.x + (pixel.x - rect.x - rect.width * 0.5f) / scale,
          eye.y + (pixel.y - rect.y - rect.height * 0.5f) / scale};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 world = PixelToWorld({screen.x, screen.y}, static_cast<float>(Screen::Width()),
                                     static_cast<float>(Screen::Height()));
  return {world.x, world.y, GetTransform().Position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector2 pixel = WorldToPixel({world.x, world.y}, static_cast<float>(Screen::Width()),
                                     static_cast<float>(Screen::Height()));
  return {pixel.x, pixel.y, world.z - GetTransform().Position().z};
}

}  // namespace engine

ENGINE_REGISTER_ENUM(engine::CameraClearMode, "CameraClearMode",
                     {{"Color", engine::CameraClearMode::Color}, {"Nothing", engine::CameraClearMode::Nothing}})
ENGINE_REGISTER_COMPONENT(engine::Camera, "Camera")
