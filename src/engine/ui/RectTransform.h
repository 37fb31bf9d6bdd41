#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Rect.h"

namespace engine {
namespace ui {

class Canvas;

// The rectangle of a UI element, next to its object's Transform.
//
// The Transform stays the one place of the element: its local position is where the pivot sits,
// relative to the parent element's pivot, in the parent's units (canvas units below a canvas);
// its rotation and scale turn and scale the rectangle about the pivot. The rectangle itself comes
// from the anchors (fractions of the parent's rectangle), the size delta and the pivot. The
// anchored position is the pivot's offset from the anchor reference point (the anchors' box at
// the pivot's fractions), so it is read and written through the Transform's local position:
// setting one sets the other, and moving the Transform (SetPosition to a screen point, a tween of
// the local position) moves the anchored position with it. When the parent's rectangle changes
// (a new screen size), the canvas's layout pass moves the Transform so that the anchored position
// stays; after a change of parent the local position is kept. An element whose anchored position is
// neither authored nor set, and whose Transform was not moved, is first placed with the anchored
// position (0, 0): its pivot at its anchor reference point.
//
// Below a screen-space canvas the Transform's world space is the screen in pixels (origin bottom
// left), so TransformPoint of a local corner is a screen point.
class RectTransform : public Component {
 public:
  static void Describe(TypeDescription<RectTransform>& d);

  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  Vector2 Pivot() const { return _pivot; }
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 sizeDelta) {
    _sizeDelta = sizeDelta;
    ForgetLayoutSizes();
  }

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // The size delta that gives this size with the current anchors.
  void SetSize(Vector2 size);

  // The rectangle's size, and the rectangle relative to the pivot, in local units.
  Vector2 Size() const;
  Rect LocalRect() const;
  // The corners in world space (screen pixels below a screen-space canvas): bottom left, bottom
  // right, top right, top left.
  Quad WorldCorners() const;
  // The bounding box of the world corners.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vector2 point) const;

  // Elements below this one are drawn and hit only inside its rectangle (scroll views).
  bool ClipsChildren() const { return _clipsChildren; }
  void SetClipsChildren(bool clips) { _clipsChildren = clips; }

  // The parent object's rectangle, or nullptr.
  RectTransform* ParentRect() const;
  // The nearest canvas at or above this element.
  Canvas* GetCanvas() const;
  // The element's rectangle, added when the object has none.
  static RectTransform& Of(SceneObject& object);

  // Run by the canvas's layout pass, parents before children: keeps the anchored position when the
  // anchor reference moved, and places the authored anchored position the first time.
  void ApplyLayout();

  // Open while a canvas lays itself out. An element's size and rectangle depend on every element
  // above it, and the pass asks for them once per element and level below it, so within a pass each
  // is worked out once and kept. A pass starts with nothing kept, and any change of a size, the
  // anchors or the pivot made during it (a layout group arranging its children, a fitter) drops
  // everything kept; outside a pass nothing is kept at all.
  class LayoutPass {
   public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;
  };

 private:
  static void ForgetLayoutSizes();
  // The canvas on this element's own object, or nullptr; kept like the parent.
  Canvas* OwnCanvas() const;
  // Where the anchored position is measured from, in the parent's local units.
  Vector2 AnchorReference() const;
  void SetAuthoredAnchoredPosition(Vector2 position);
  void KeepAnchored(Vector2 anchored);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100.0f, 100.0f};
  bool _clipsChildren = false;
  // Authored, waiting for the first layout pass (content is read before the parents are whole). It is
  // dropped when the Transform was moved after it was read (a template copy placed at a point). An
  // element that authors no anchored position has the anchored position (0, 0), so it starts pending
  // at the local origin a new object has: its pivot goes to its anchor reference point, unless its
  // Transform was placed ("position", SetPosition) before the first layout.
  bool _pending = true;
  Vector2 _pendingAnchored{};
  Vector3 _pendingLocal{};
  bool PendingHolds() const;
  // The anchor reference and the parent at the last placement.
  bool _placed = false;
  Vector2 _placedReference{};
  Ref<SceneObject> _placedParent;
  // What the open layout pass worked out, valid while its stamp is the pass's current one. Sizes
  // and rectangles are dropped by any change of one and at the end of the pass; the canvas and the
  // parent stand until the hierarchy changes (HierarchyStamp), from pass to pass.
  void KeepLinks() const;
  mutable std::uint64_t _keptLinksStamp = 0;  // the hierarchy's stamp when the two below were found
  mutable Canvas* _keptCanvas = nullptr;
  mutable RectTransform* _keptParent = nullptr;
  mutable unsigned _keptSizeStamp = 0;
  mutable Vector2 _keptSize{};
  mutable unsigned _keptRectStamp = 0;
  mutable Rect _keptRect{};
};

}  // namespace ui
}  // namespace engine
