/*
 * Moves a content rectangle within a viewport and keeps it against the viewport's edges. Positions
 * are compared in the viewport's local units: ContentBounds brings the content's world corners
 * there, and Shift turns a distance back into the units of the content's parent. Drags, the wheel
 * and normalised positions all go through MoveContent, which drops the locked axes, shifts and
 * then clamps.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace ui {

void ScrollRect::Describe(TypeDescription<ScrollRect>& d) {
  d.Optional("content", &ScrollRect::_content);
  d.Optional("viewport", &ScrollRect::_viewport);
  d.Optional("horizontal", &ScrollRect::_horizontal);
  d.Optional("vertical", &ScrollRect::_vertical);
  d.Optional("scrollSensitivity", &ScrollRect::_scrollSensitivity);
  d.Optional("onUserScroll", &ScrollRect::_onUserScroll);
}

// The fallback adds a RectTransform when the object has none, so even this const call can change
// the object.
RectTransform& ScrollRect::Viewport() const {
  if (RectTransform* viewport = _viewport.Get()) return *viewport;
  return RectTransform::Of(GetSceneObject());
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* content = _content.Get();
  if (!content) return {};
  const Transform& view = Viewport().GetTransform();
  // Going through world corners takes in the content's own scale and rotation; the result is the
  // box around the turned corners.
  Quad corners = content->WorldCorners();
  Vector2 min = view.InverseTransformPoint(corners[0]);
  Vector2 max = min;
  for (const Vector2& corner : corners) {
    Vector2 p = view.InverseTransformPoint(corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void ScrollRect::Shift(Vector2 by) {
  RectTransform* content = _content.Get();
  if (!content || by == Vector2{}) return;
  // The distance in the content's parent's units.
  const Transform& view = Viewport().GetTransform();
  Transform* parent = content->GetTransform().Parent();
  // Converting two points and subtracting cancels the translation and leaves scale and rotation.
  // With an unscaled viewport and a parent of world scale 2, a distance of 10 becomes a shift of
  // 5.
  Vector2 from = view.TransformPoint({0.0f, 0.0f});
  Vector2 to = view.TransformPoint(by);
  Vector2 shift = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
  content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollRect::MoveContent(Vector2 by) {
  if (!_horizontal) by.x = 0.0f;
  if (!_vertical) by.y = 0.0f;
  // Clamp corrects through Shift directly, so a locked axis can still be brought back to the edge.
  Shift(by);
  Clamp();
}

void ScrollRect::Clamp() {
  RectTransform* content = _content.Get();
  if (!content) return;
  const Rect view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  Vector2 fix{};
  // Larger content may not leave a gap at either side, and both tests cannot hold at once. In a
  // view from 0 to 100, content 300 wide at 20 moves by -20, and at -250, where its right end is
  // at 50, by 50.
  if (bounds.width > view.width) {
    if (bounds.x > view.x) fix.x = view.x - bounds.x;
    if (bounds.x + bounds.width < view.x + view.width) fix.x = view.x + view.width - (bounds.x + bounds.width);
  } else {
    fix.x = view.x - bounds.x;
  }
  if (bounds.height > view.height) {
    if (bounds.y > view.y) fix.y = view.y - bounds.y;
    if (bounds.y + bounds.height < view.y + view.height) fix.y = view.y + view.height - (bounds.y + bounds.height);
  } else {
    // With y growing upwards, y + height is the top edge: content 60 high at 0 in a view from 0 to
    // 100 moves up by 40.
    fix.y = view.y + view.height - (bounds.y + bounds.height);
  }
  Shift(fix);
}

Vector2 ScrollRect::NormalizedPosition() const {
  const Rect view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  Vector2 n{};
  const float hiddenX = bounds.width - view.width;
  const float hiddenY = bounds.height - view.height;
  // The hidden part to the left over all that is hidden: content 300 wide at -50 in a view 100
  // wide at 0 gives 50 / 200 = 0.25. When nothing is hidden, the fixed values avoid a division by
  // zero and mean left and top.
  n.x = hiddenX > 0.0f ? std::clamp((view.x - bounds.x) / hiddenX, 0.0f, 1.0f) : 0.0f;
  n.y = hiddenY > 0.0f ? std::clamp((view.y - bounds.y) / hiddenY, 0.0f, 1.0f) : 1.0f;
  return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  const Rect view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  const float hiddenX = std::max(0.0f, bounds.width - view.width);
  const float hiddenY = std::max(0.0f, bounds.height - view.height);
  // The inverse of NormalizedPosition: 0.25 with 200 hidden wants the content's left end 50 before
  // the view's.
  const float wantX = view.x - std::clamp(position.x, 0.0f, 1.0f) * hiddenX;
  const float wantY = view.y - std::clamp(position.y, 0.0f, 1.0f) * hiddenY;
  MoveContent({wantX - bounds.x, wantY - bounds.y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

void ScrollRect::Scroll(Vector2 wheel) {
  // Showing what is above means moving the content down, hence the turned sign: one notch of y 1
  // at sensitivity 40 moves it by -40.
  Vector2 by{wheel.x, -wheel.y};
  // A single axis takes either wheel direction.
  if (_vertical && !_horizontal && std::abs(by.x) > std::abs(by.y)) by = {0.0f, by.x};
  if (_horizontal && !_vertical && std::abs(by.y) > std::abs(by.x)) by = {by.y, 0.0f};
  MoveContent(by * _scrollSensitivity);
  _onUserScroll.Invoke();
}

void ScrollRect::OnEnabled() { Viewport().SetClipsChildren(true); }

void ScrollRect::OnDisabled() { Viewport().SetClipsChildren(false); }

void ScrollRect::OnPointerDrag(PointerEventData& data) {
  const Transform& view = Viewport().GetTransform();
  Canvas* canvas = Viewport().GetCanvas();
  // Both ends of the movement are converted separately, so the content follows the pointer at
  // whatever scale the canvas has. Without a canvas the screen position is taken as world space,
  // and if either end cannot be converted nothing moves and no event is raised.
  auto now = canvas ? canvas->ScreenToCanvasWorld(data.position) : std::optional<Vector2>(data.position);
  auto before = canvas ? canvas->ScreenToCanvasWorld(data.position - data.delta)
                       : std::optional<Vector2>(data.position - data.delta);
  if (!now || !before) return;
  MoveContent(view.InverseTransformPoint(*now) - view.InverseTransformPoint(*before));
  _onUserScroll.Invoke();
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ui::ScrollRect, "ScrollRect")
ENGINE_REGISTER_METHOD(engine::ui::ScrollRect, "SetVerticalNormalizedPosition",
                       &engine::ui::ScrollRect::SetVerticalNormalizedPosition)
ENGINE_REGISTER_METHOD(engine::ui::ScrollRect, "SetHorizontalNormalizedPosition",
                       &engine::ui::ScrollRect::SetHorizontalNormalizedPosition)
