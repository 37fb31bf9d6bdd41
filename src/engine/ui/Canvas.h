#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderable.h"
#include "engine/ui/CanvasPixels.h"

namespace engine {

class World;

namespace ui {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a UI tree:
//
//   {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "referenceResolution": [1920, 1080],
//    "sortingOrder": 0}
//
// A screen-space canvas covers the screen: its units are those of the reference resolution scaled
// to fit the screen (scale factor = the smaller of width / reference width and height / reference
// height), so a 1920x1080 layout keeps its proportions and stays whole on any screen; the canvas's
// size in its units is the screen's size divided by that factor. Screen-space canvases are drawn
// over the cameras' pictures by sorting order (equal orders in creation order), and the topmost is
// hit first. A world-space canvas is placed by its Transform and sized by its RectTransform, in
// world units, and drawn by the cameras on its sorting layer ("sortingLayer", "sortingOrder").
//
// A root screen-space canvas owns its Transform: each layout pass puts it at the screen's centre
// with the scale factor as its scale (whatever its parents), so that its world space is the
// screen in pixels.
//
// Inside a canvas, parents are drawn before children and siblings in order, so later siblings are
// on top. A canvas below another canvas is a part of that one.
class Canvas : public Behaviour, public Overlay, public Renderable {
 public:
  Canvas();
  static void Describe(TypeDescription<Canvas>& d);

  RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);
  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
  int GetSortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // Screen pixels per canvas unit (1 for a world-space canvas).
  float ScaleFactor() const;
  // The canvas's size in its own units.
  Vector2 Size() const;
  // No canvas above it.
  bool IsRoot() const;
  // A root screen-space canvas sets its own Transform and rectangle from the screen.
  bool DrivesOwnRect() const { return _renderMode == RenderMode::ScreenSpaceOverlay && IsRoot(); }
  // The screen (or target) size the canvas was last laid out for.
  Vector2 ScreenSize() const { return _screen; }
  // A root screen-space canvas laid out in a camera's part of the screen (a picture boxed to a
  // ratio) instead of the whole screen: its world space stays the screen in pixels. None: the whole
  // screen.
  void SetLayoutCamera(Camera* camera);
  Camera* LayoutCamera() const { return _layoutCamera.Get(); }
  // The part of the screen the canvas covers, in pixels from the bottom left.
  Rect LayoutArea() const;

  // Places the canvas on a screen of that size and lays out every element below it, parents first:
  // rectangles keep their anchored positions, layout groups place their children.
  void UpdateLayout(Vector2 screenSize);

  // A graphic in drawing order with the clipping it is under, in the canvas's world space.
  struct Element {
    Graphic* graphic;
    std::optional<Rect> clip;
  };
  // The enabled graphics of the active elements, bottom first. Gathered on each call into a list the
  // canvas keeps (so that a frame allocates nothing for it); valid until the next call.
  const std::vector<Element>& Elements() const;
  // A screen point in the canvas's world space (through the main camera for a world-space canvas);
  // nothing when it cannot be mapped.
  std::optional<Vector2> ScreenToCanvasWorld(Vector2 screen) const;

  // The root canvases of a world, bottom first: screen-space ones by sorting order and creation
  // order; world-space ones are not hit through this list.
  static std::vector<Canvas*> ScreenCanvases(const World& world);

  // Overlay and Renderable.
  int OverlayOrder() const override { return _sortingOrder; }
  long long CreationOrder() const override { return _creationOrder; }
  bool Visible() const override { return IsActiveAndEnabled() && IsRoot(); }
  void Draw(DrawContext& context) override;
  const std::string& SortingLayer() const override { return _sortingLayer; }
  int SortingOrder() const override { return _sortingOrder; }
  void Draw(DrawContext& context, const Camera& camera) override;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Register();
  void Unregister();
  void DrawElements(DrawContext& context, const CanvasPixels& pixels);

  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Vector2 _referenceResolution{1920.0f, 1080.0f};
  int _sortingOrder = 0;
  std::string _sortingLayer = "Default";
  long long _creationOrder;
  Vector2 _screen{1920.0f, 1080.0f};
  Ref<Camera> _layoutCamera;
  bool _registered = false;
  RenderMode _registeredMode = RenderMode::ScreenSpaceOverlay;
  mutable std::vector<Element> _elements;
};

}  // namespace ui
}  // namespace engine
