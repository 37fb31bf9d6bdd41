/*
 * Extends the base window's opening with FakeAnimatedShow, and registers this Show together with
 * the inherited Close for calls from content.
 */
#include "Game/Main/GuidesListWindow.h"

#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Main {

void GuidesListWindow::Describe(engine::TypeDescription<GuidesListWindow>& d) { d.Base<Window>(); }

void GuidesListWindow::Show() {
  Window::Show();
  // Runs after the base Show, so it acts on a window whose opening has already been started.
  FakeAnimatedShow();
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::GuidesListWindow, "GuidesListWindow")
ENGINE_REGISTER_METHOD(Main::GuidesListWindow, "Show", &Main::GuidesListWindow::Show)
ENGINE_REGISTER_METHOD(Main::GuidesListWindow, "Close", &Main::Window::Close)
