/*
 * Turns two calls without arguments into clamped steps of a scroll view's vertical position, then
 * copies the result to the optional slider.
 */
#include "Game/Main/CustomScrollRect.h"

#include <algorithm>

#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Main {

void CustomScrollRect::Describe(engine::TypeDescription<CustomScrollRect>& d) {
  d.Field("scrollRect", &CustomScrollRect::_scrollRect);
  d.Optional("scrollBar", &CustomScrollRect::_scrollBar);
}

void CustomScrollRect::ScrollUp() { Move(0.1f); }
void CustomScrollRect::ScrollDown() { Move(-0.1f); }

void CustomScrollRect::Move(float by) {
  engine::ui::ScrollRect* view = _scrollRect.Get();
  if (!view) return;
  // The clamp stops a step at the end of the range: from 0.95, ScrollUp gives 1.0 and not 1.05.
  const float position = std::clamp(view->VerticalNormalizedPosition() + by, 0.0f, 1.0f);
  view->SetVerticalNormalizedPosition(position);
  // The bar takes the position read back from the view, and takes it without notifying, so its own
  // listeners do not move the view again.
  if (engine::ui::Slider* bar = _scrollBar.Get()) bar->SetValueWithoutNotify(view->VerticalNormalizedPosition());
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::CustomScrollRect, "CustomScrollRect")
ENGINE_REGISTER_METHOD(Main::CustomScrollRect, "ScrollUp", &Main::CustomScrollRect::ScrollUp)
ENGINE_REGISTER_METHOD(Main::CustomScrollRect, "ScrollDown", &Main::CustomScrollRect::ScrollDown)
