/*
 * Finds the Button on its own object once, at creation, and presses it in a frame where Escape is
 * released and no window is current.
 */
#include "Game/Main/EscapeButton.h"

#include "Game/Main/Window.h"
#include "engine/Input.h"
#include "engine/content/Registration.h"

namespace Main {

void EscapeButton::OnCreated() { _button = GetSceneObject().GetComponent<engine::ui::Button>(); }

void EscapeButton::OnFrame() {
  if (!engine::Input::GetKeyUp("Escape") || Window::CurrentWindow() != nullptr) return;
  if (engine::ui::Button* button = _button.Get()) button->Press();
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::EscapeButton, "EscapeButton")
