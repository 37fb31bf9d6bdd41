/*
 * Runs a yes/no window: Confirm closes it and then fires the authored calls, while OnFrame polls
 * for Escape each frame.
 */
#include "Game/Main/ConfirmWindow.h"

#include "Game/Main/EscapeButton.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Main {

void ConfirmWindow::Describe(engine::TypeDescription<ConfirmWindow>& d) {
  d.Base<Window>();
  d.Optional("onConfirm", &ConfirmWindow::_onConfirm);
}

void ConfirmWindow::Confirm() {
  // Closing comes first, so the authored calls start only after this window's Close has returned.
  Close();
  _onConfirm.Invoke();
}

void ConfirmWindow::OnFrame() {
  // The window test must come first: TakeEscape uses up the key release, which belongs to the
  // current window.
  if (CurrentWindow() == this && EscapeButton::TakeEscape()) Close();
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::ConfirmWindow, "ConfirmWindow")
ENGINE_REGISTER_METHOD(Main::ConfirmWindow, "Show", &Main::Window::Show)
ENGINE_REGISTER_METHOD(Main::ConfirmWindow, "Close", &Main::Window::Close)
ENGINE_REGISTER_METHOD(Main::ConfirmWindow, "Confirm", &Main::ConfirmWindow::Confirm)
