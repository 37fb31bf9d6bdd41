/*
 * Turns a pointer click into the onClick event; OnPointerClick and the registered "Press" method
 * both go through Press, so the interactable check holds for either route.
 */
#include "engine/ui/Button.h"

#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace engine {
namespace ui {

void Button::Describe(TypeDescription<Button>& d) {
  d.Base<Selectable>();
  d.Optional("onClick", &Button::_onClick);
}

void Button::Press() {
  if (!IsInteractable()) return;
  _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ui::Button, "Button")
ENGINE_REGISTER_METHOD(engine::ui::Button, "Press", &engine::ui::Button::Press)
