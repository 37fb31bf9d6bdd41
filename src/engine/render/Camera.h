#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Rect.h"

namespace engine {

enum class CameraClearMode { Color, Nothing };

// An orthographic view of the world from its object's position:
//
//   {"type": "Camera", "orthographicSize": 5.4, "depth": 0, "viewport": [0, 0, 1, 1],
//    "clearMode": "Color", "clearColor": "#1E2A38FF"}
//
// `orthographicSize` is half the visible height in world units; the width follows the aspect of
// the camera's part of the screen. `viewport` is that part, 0..1 of the screen from its bottom-left
// corner. Cameras draw in order of depth (lower first, equal depths in creation order); each first
// clears its viewport to `clearColor` (drawn opaque) unless its clear mode is "Nothing".
// With post-processing on ("postProcessing": true) the camera grades its picture: once its
// renderables are drawn, `postProcessColor` is laid over its viewport (its alpha is the strength),
// and a vignette of the same colour, darker, shades the picture towards its edges.
class Camera : public Behaviour {
 public:
  Camera();

  // The enabled camera tagged "MainCamera" (the first made), else the first enabled camera; null
  // when there is none.
  static Camera* Main();
  // The enabled cameras of the current world in drawing order.
  static std::vector<Camera*> AllCameras();

  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size);
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  Rect Viewport() const { return _viewport; }
  void SetViewport(Rect viewport) { _viewport = viewport; }
  CameraClearMode ClearMode() const { return _clearMode; }
  void SetClearMode(CameraClearMode mode) { _clearMode = mode; }
  Color ClearColor() const { return _clearColor; }
  void SetClearColor(Color color) { _clearColor = color; }
  long long CreationOrder() const { return _creationOrder; }
  // A camera that only clears its viewport (the bars around a boxed picture) draws no renderables.
  bool DrawsRenderables() const { return _drawsRenderables; }
  void SetDrawsRenderables(bool draws) { _drawsRenderables = draws; }
  bool PostProcessing() const { return _postProcessing; }
  void SetPostProcessing(bool on) { _postProcessing = on; }
  Color PostProcessColor() const { return _postProcessColor; }

  // Width over height of the camera's part of the screen.
  float Aspect() const;
  // The camera's part of a target of that size, in pixels from the bottom left.
  Rect PixelRect(float targetWidth, float targetHeight) const;
  Rect PixelRect() const;

  // Screen pixels (origin bottom left) and world points. z: a screen point's z is the distance in
  // front of the camera, so the world z is the camera's z plus it, and back.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The same against a target of a given size (the draw pass's).
  Vector2 WorldToPixel(Vector2 world, float targetWidth, float targetHeight) const;
  Vector2 PixelToWorld(Vector2 pixel, float targetWidth, float targetHeight) const;

  void OnEnabled() override;
  void OnDisabled() override;

  static void Describe(TypeDescription<Camera>& d);

 private:
  float _orthographicSize = 5.0f;
  float _depth = 0.0f;
  Rect _viewport{0.0f, 0.0f, 1.0f, 1.0f};
  CameraClearMode _clearMode = CameraClearMode::Color;
  Color _clearColor{0.19f, 0.30f, 0.47f, 1.0f};
  long long _creationOrder;
  bool _drawsRenderables = true;
  bool _postProcessing = false;
  Color _postProcessColor{1.0f, 0.85f, 0.6f, 0.12f};
};

}  // namespace engine
