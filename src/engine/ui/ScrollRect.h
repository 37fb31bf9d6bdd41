#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {
namespace ui {

// A view onto a larger "content" (a child of "viewport", which defaults to the scroll rect's own
// rectangle and clips what is below it). Dragging moves the content with the pointer, the wheel by
// "scrollSensitivity" canvas units a notch, along the allowed axes ("horizontal", "vertical"); the
// content never leaves the view's edges (smaller content stays at the top left). The normalised
// position is 0..1 per axis: x 0 shows the content's left end, y 0 its bottom and 1 its top.
//
//   {"type": "ScrollRect", "content": "#list/RectTransform", "viewport": "#view/RectTransform",
//    "horizontal": false, "vertical": true, "scrollSensitivity": 40,
//    "onUserScroll": [{"target": "#list", "component": "AutoScroll", "method": "PauseScroll"}]}
//
// "onUserScroll" is raised when the reader drags the content or turns the wheel over it, not when
// code moves it, so that a list moving by itself can make way for the reader.
class ScrollRect : public Behaviour {
 public:
  static void Describe(TypeDescription<ScrollRect>& d);

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  RectTransform& Viewport() const;
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool on) { _horizontal = on; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool on) { _vertical = on; }
  float ScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  // A wheel movement (notches; y > 0 is away from the user, which shows what is above).
  void Scroll(Vector2 wheel);
  UIEvent<>& OnUserScroll() { return _onUserScroll; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerDrag(PointerEventData& data) override;

 private:
  // The content's box in the viewport's local units.
  Rect ContentBounds() const;
  // Moves the content by a distance in the viewport's local units (then keeps it in view).
  void Shift(Vector2 by);
  void MoveContent(Vector2 by);
  void Clamp();

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  float _scrollSensitivity = 40.0f;
  UIEvent<> _onUserScroll;
};

}  // namespace ui
}  // namespace engine
