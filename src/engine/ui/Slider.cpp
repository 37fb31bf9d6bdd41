/*
 * Keeps a number within two limits and shows it through the anchors of the fill and handle
 * rectangles. Pointer input goes from FollowPointer through SetNormalizedValue and SetValue to
 * Set, which clamps, stores, redraws and then raises the event if the value changed. Changing a
 * limit or the rounding also goes through Set, so it can move the value and notify listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace ui {

void Slider::Describe(TypeDescription<Slider>& d) {
  d.Base<Selectable>();
  d.Optional("minValue", &Slider::_minValue);
  d.Optional("maxValue", &Slider::_maxValue);
  d.Optional("wholeNumbers", &Slider::_wholeNumbers);
  d.Optional("value", &Slider::_value);
  d.Optional("direction", &Slider::_direction);
  d.Optional("fillRect", &Slider::_fillRect);
  d.Optional("handleRect", &Slider::_handleRect);
  d.Optional("onValueChanged", &Slider::_onValueChanged);
}

// The limits may be given in either order, but std::clamp needs low <= high: limits of 10 and 0
// give low 0 and high 10. With whole numbers, 3.6 becomes 4.
float Slider::Clamp(float value) const {
  const float low = std::min(_minValue, _maxValue);
  const float high = std::max(_minValue, _maxValue);
  value = std::clamp(value, low, high);
  return _wholeNumbers ? std::round(value) : value;
}

// The new limit acts at once on the current value. Going from 0..1 to 5..10 with value 0.5,
// SetMinValue(5) gives the range 1..5 and value 1, then SetMaxValue(10) gives value 5, with an
// event for each step.
void Slider::SetMinValue(float value) {
  _minValue = value;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  _maxValue = value;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
  _direction = direction;
  UpdateVisuals();
}

// The value is stored and shown before listeners run, so one that reads Value() gets the new
// number. The redraw happens even without a change, because the same value sits elsewhere when a
// limit moves: 5 is at 0.5 in 0..10 but at 0.25 in 0..20.
void Slider::Set(float value, bool notify) {
  const float clamped = Clamp(value);
  const bool changed = clamped != _value;
  _value = clamped;
  UpdateVisuals();
  if (changed && notify) _onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
  // Equal limits would divide by zero below. Limits in reverse order work: with minimum 10 and
  // maximum 0, the value 2.5 gives -7.5 / -10 = 0.75.
  if (_maxValue == _minValue) return 0.0f;
  return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

// Rounding still applies afterwards: in 0..10 with whole numbers, 0.37 gives 3.7 and is stored as
// 4.
void Slider::SetNormalizedValue(float value) { SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f)); }

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

bool Slider::Reversed() const {
  return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

// 0 is x and 1 is y.
int Slider::Axis() const {
  return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  const int axis = Axis();
  // The fill covers the full cross axis and runs from the starting edge to the value. At n = 0.3,
  // LeftToRight gives x anchors 0..0.3 and RightToLeft gives 0.7..1.
  if (RectTransform* fill = _fillRect.Get()) {
    Vector2 min{0.0f, 0.0f};
    Vector2 max{1.0f, 1.0f};
    float& start = axis == 0 ? min.x : min.y;
    float& end = axis == 0 ? max.x : max.y;
    if (Reversed()) {
      start = 1.0f - n;
    } else {
      end = n;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = _handleRect.Get()) {
    Vector2 min{0.0f, 0.0f};
    Vector2 max{1.0f, 1.0f};
    // Both anchors meet at the value along the axis, so the handle moves without being stretched
    // by it.
    const float at = Reversed() ? 1.0f - n : n;
    if (axis == 0) {
      min.x = max.x = at;
    } else {
      min.y = max.y = at;
    }
    handle->SetAnchors(min, max);
  }
}

// The handle moves with the value, so the pointer is measured along its parent, the rectangle its
// anchors refer to.
RectTransform& Slider::DragArea() const {
  if (RectTransform* handle = _handleRect.Get()) {
    if (RectTransform* parent = handle->ParentRect()) return *parent;
  }
  if (RectTransform* fill = _fillRect.Get()) {
    if (RectTransform* parent = fill->ParentRect()) return *parent;
  }
  return RectTransform::Of(GetSceneObject());
}

void Slider::FollowPointer(Vector2 screen) {
  RectTransform& area = DragArea();
  Canvas* canvas = area.GetCanvas();
  // Without a canvas the screen position is taken as the world position.
  auto world = canvas ? canvas->ScreenToCanvasWorld(screen) : std::optional<Vector2>(screen);
  if (!world) return;
  const Vector2 local = area.GetTransform().InverseTransformPoint(*world);
  const Rect r = area.LocalRect();
  const int axis = Axis();
  const float length = axis == 0 ? r.width : r.height;
  if (length <= 0.0f) return;
  // The distance from the rectangle's low edge as a share of its length: with r.x = -100, width
  // 200 and local.x = 50 this is 150 / 200 = 0.75, or 0.25 once reversed. The clamp below holds
  // the value at a limit when the pointer is dragged past the end.
  float n = ((axis == 0 ? local.x - r.x : local.y - r.y)) / length;
  n = std::clamp(n, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnEnabled() {
  Selectable::OnEnabled();
  // A value loaded from content has not been through Set, so it is brought into range here,
  // without raising the event.
  _value = Clamp(_value);
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
  // The base call records the press and shows it before the value jumps to the pointer.
  Selectable::OnPointerDown(data);
  if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnPointerDrag(PointerEventData& data) {
  // Tested on each drag, so a slider made non-interactable in mid-drag stops following.
  if (IsInteractable()) FollowPointer(data.position);
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_ENUM(engine::ui::SliderDirection, "SliderDirection",
                     {{"LeftToRight", engine::ui::SliderDirection::LeftToRight},
                      {"RightToLeft", engine::ui::SliderDirection::RightToLeft},
                      {"BottomToTop", engine::ui::SliderDirection::BottomToTop},
                      {"TopToBottom", engine::ui::SliderDirection::TopToBottom}})
ENGINE_REGISTER_COMPONENT(engine::ui::Slider, "Slider")
ENGINE_REGISTER_METHOD(engine::ui::Slider, "SetValue", &engine::ui::Slider::SetValue)
