/*
 * Works out a UI element's rectangle from its anchors, size delta, pivot and parent rectangle, and
 * moves the Transform so that the anchored position holds. Size recurses up the parents, LocalRect
 * puts the pivot at the origin, and AnchorReference turns the parent's LocalRect into the point
 * that anchored positions are measured from. While a LayoutPass is open, sizes and rectangles are
 * kept under a per-thread stamp and the canvas and parent links under the hierarchy's stamp. A
 * setter that changes geometry must therefore drop the kept sizes before it places the element
 * again.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/HierarchyStamp.h"
#include "engine/content/Registration.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace ui {
namespace {
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// The open layout passes of this thread (a pass may open inside another) and the stamp of what
// they keep; 0 is never a current stamp, so a new element keeps nothing.
thread_local int rectTransformOpenPasses = 0;
thread_local unsigned rectTransformPassStamp = 1;

bool RectTransformKeeps() { return rectTransformOpenPasses > 0; }
}  // namespace

// Opening a nested pass also moves the stamp on, so the outer pass loses what it kept and works it
// out again on demand.
RectTransform::LayoutPass::LayoutPass() {
  ++rectTransformOpenPasses;
  ForgetLayoutSizes();
}

RectTransform::LayoutPass::~LayoutPass() {
  --rectTransformOpenPasses;
  ForgetLayoutSizes();
}

// Both links share one stamp, so they must be refreshed together. A null canvas or parent is a
// valid kept answer, which is why the stamp and not the pointer tells whether to look again.
void RectTransform::KeepLinks() const {
  _keptLinksStamp = HierarchyStamp::Current();
  _keptCanvas = GetSceneObject().GetComponent<Canvas>();
  Transform* parent = GetTransform().Parent();
  _keptParent = parent ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::OwnCanvas() const {
  if (!RectTransformKeeps()) return GetSceneObject().GetComponent<Canvas>();
  if (_keptLinksStamp != HierarchyStamp::Current()) KeepLinks();
  return _keptCanvas;
}

void RectTransform::ForgetLayoutSizes() {
  if (++rectTransformPassStamp == 0) rectTransformPassStamp = 1;
}

void RectTransform::Describe(TypeDescription<RectTransform>& d) {
  d.Optional("anchorMin", &RectTransform::_anchorMin);
  d.Optional("anchorMax", &RectTransform::_anchorMax);
  d.Optional("pivot", &RectTransform::_pivot);
  d.Optional("sizeDelta", &RectTransform::_sizeDelta);
  d.Optional("clipsChildren", &RectTransform::_clipsChildren);
  // Content goes through the authored setter, which only records the value; SetAnchoredPosition
  // would need the parent's rectangle at once.
  d.Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAuthoredAnchoredPosition);
}

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
  return *object.AddComponent<RectTransform>();
}

// Only the direct parent counts: a parent object without a RectTransform gives null, and callers
// then use an empty rectangle, so the anchors add nothing.
RectTransform* RectTransform::ParentRect() const {
  if (RectTransformKeeps()) {
    if (_keptLinksStamp != HierarchyStamp::Current()) KeepLinks();
    return _keptParent;
  }
  Transform* parent = GetTransform().Parent();
  return parent ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(); }

// The anchors' share of the parent plus the size delta: anchors 0 to 1 in a parent 800 wide with a
// delta of -20 give 780, while equal anchors give the delta itself. The recursion ends at a canvas
// that drives its own rectangle or at an element without a parent rectangle.
Vector2 RectTransform::Size() const {
  const bool keeps = RectTransformKeeps();
  if (keeps && _keptSizeStamp == rectTransformPassStamp) return _keptSize;
  Vector2 size;
  if (auto* canvas = OwnCanvas(); canvas && canvas->DrivesOwnRect()) {
    size = canvas->Size();
  } else {
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    size = Scale(_anchorMax - _anchorMin, parentSize) + _sizeDelta;
  }
  if (keeps) {
    _keptSizeStamp = rectTransformPassStamp;
    _keptSize = size;
  }
  return size;
}

Rect RectTransform::LocalRect() const {
  const bool keeps = RectTransformKeeps();
  if (keeps && _keptRectStamp == rectTransformPassStamp) return _keptRect;
  Vector2 size = Size();
  Vector2 pivot = _pivot;
  // A canvas that drives its own rectangle is centred on its origin, whatever _pivot says.
  if (auto* canvas = OwnCanvas(); canvas && canvas->DrivesOwnRect()) pivot = {0.5f, 0.5f};
  const Rect rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  if (keeps) {
    _keptRectStamp = rectTransformPassStamp;
    _keptRect = rect;
  }
  return rect;
}

// For a parent 400 wide with a centred pivot, x runs from -200; anchors 0.25 and 0.75 lie at -100
// and 100, and a pivot of 0 picks -100.
Vector2 RectTransform::AnchorReference() const {
  RectTransform* parent = ParentRect();
  Rect pr = parent ? parent->LocalRect() : Rect{};
  Vector2 min = pr.Min() + Scale(Vector2{pr.width, pr.height}, _anchorMin);
  Vector2 max = pr.Min() + Scale(Vector2{pr.width, pr.height}, _anchorMax);
  return min + Scale(max - min, _pivot);
}

// The comparison is exact and includes z, so any move of the Transform since the value was
// recorded cancels the pending placement.
bool RectTransform::PendingHolds() const { return _pending && GetTransform().LocalPosition() == _pendingLocal; }

Vector2 RectTransform::AnchoredPosition() const {
  // Until it is placed, the local position does not yet reflect the authored value, so the
  // recorded one is the answer.
  if (PendingHolds()) return _pendingAnchored;
  return GetTransform().LocalPosition().XY() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  _pending = false;
  Vector3 local = GetTransform().LocalPosition();
  Vector2 reference = AnchorReference();
  Vector2 xy = reference + position;
  GetTransform().SetLocalPosition({xy.x, xy.y, local.z});
  // ApplyLayout later shifts the element by the difference from this reference, so each placement
  // has to record it along with the parent it belongs to.
  _placed = true;
  _placedReference = reference;
  Transform* parent = GetTransform().Parent();
  _placedParent = parent ? &parent->GetSceneObject() : nullptr;
}

void RectTransform::SetAuthoredAnchoredPosition(Vector2 position) {
  _pending = true;
  _pendingAnchored = position;
  _pendingLocal = GetTransform().LocalPosition();
}

void RectTransform::KeepAnchored(Vector2 anchored) {
  if (PendingHolds()) return;  // placed at the first layout from the authored value
  SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Must be read before the anchors change: afterwards the same local position would be measured
  // from the new reference. If the reference moves from 0 to 100, an element at 30 goes to 130 and
  // stays at anchored 30.
  Vector2 anchored = AnchoredPosition();
  _anchorMin = min;
  _anchorMax = max;
  ForgetLayoutSizes();
  KeepAnchored(anchored);
}

void RectTransform::SetPivot(Vector2 pivot) {
  Vector2 anchored = AnchoredPosition();
  // With equal anchors the reference does not depend on the pivot, so the local position stays and
  // the rectangle shifts around it.
  _pivot = pivot;
  ForgetLayoutSizes();
  KeepAnchored(anchored);
}

void RectTransform::SetSize(Vector2 size) {
  RectTransform* parent = ParentRect();
  Vector2 parentSize = parent ? parent->Size() : Vector2{};
  // The inverse of Size: to be 600 wide in a parent of 800 with anchors 0 to 1, the delta becomes
  // -200. With split anchors the size still follows later changes of the parent.
  _sizeDelta = size - Scale(_anchorMax - _anchorMin, parentSize);
  ForgetLayoutSizes();
}

void RectTransform::ApplyLayout() {
  if (auto* canvas = OwnCanvas(); canvas && canvas->DrivesOwnRect()) return;
  Transform* parent = GetTransform().Parent();
  SceneObject* parentObject = parent ? &parent->GetSceneObject() : nullptr;
  if (PendingHolds()) {
    SetAnchoredPosition(_pendingAnchored);
    return;
  }
  // A pending value that no longer holds is given up here for good, and the position the Transform
  // was moved to wins.
  _pending = false;
  Vector2 reference = AnchorReference();
  // The shift needs an earlier placement under the same parent, since a reference taken under
  // another parent is in other units. If the right edge of the parent moves from 400 to 500, an
  // element anchored there at 380 moves to 480 and keeps its anchored x of -20.
  if (_placed && _placedParent.Get() == parentObject && !(reference == _placedReference)) {
    Vector3 local = GetTransform().LocalPosition();
    Vector2 xy = local.XY() + (reference - _placedReference);
    GetTransform().SetLocalPosition({xy.x, xy.y, local.z});
  }
  _placed = true;
  _placedReference = reference;
  _placedParent = parentObject;
}

Quad RectTransform::WorldCorners() const {
  Rect r = LocalRect();
  const Transform& t = GetTransform();
  return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x + r.width, r.y}),
          t.TransformPoint({r.x + r.width, r.y + r.height}), t.TransformPoint({r.x, r.y + r.height})};
}

Rect RectTransform::WorldRect() const {
  Quad q = WorldCorners();
  // Starting from a corner and not from zero keeps the origin out of the box.
  float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
  for (const Vector2& p : q) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
  Vector3 scale = GetTransform().LossyScale();
  // A zero scale cannot be inverted, and the flattened element has no area to hit.
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  return LocalRect().Contains(GetTransform().InverseTransformPoint(point));
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ui::RectTransform, "RectTransform")
