#pragma once

#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {
namespace ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between "minValue" and "maxValue" ("wholeNumbers" rounds it) chosen by pressing or
// dragging along the slider; each change raises onValueChanged with the new value. "fillRect" is
// stretched from the start to the value and "handleRect" placed at it. The pointer is measured
// along the handle's parent rectangle (else the fill's parent, else the slider's own).
//
//   {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.5, "fillRect": "#fill/RectTransform",
//    "handleRect": "#handle/RectTransform",
//    "onValueChanged": [{"target": "#options", "component": "Options", "method": "OnSoundChange"}]}
class Slider : public Selectable {
 public:
  static void Describe(TypeDescription<Slider>& d);

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetMinValue(float value);
  void SetMaxValue(float value);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);
  SliderDirection Direction() const { return _direction; }
  void SetDirection(SliderDirection direction);

  float Value() const { return _value; }
  // Clamped (and rounded with whole numbers); raises onValueChanged when it changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  UIEvent<float>& OnValueChanged() { return _onValueChanged; }
  RectTransform* FillRect() const { return _fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return _handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);

  void OnEnabled() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  float Clamp(float value) const;
  void UpdateVisuals();
  void FollowPointer(Vector2 screen);
  RectTransform& DragArea() const;
  bool Reversed() const;
  int Axis() const;

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
  SliderDirection _direction = SliderDirection::LeftToRight;
  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
  UIEvent<float> _onValueChanged;
};

}  // namespace ui
}  // namespace engine
