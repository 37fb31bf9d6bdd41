/*
 * Hands out each Escape release at most once per frame, through a frame number shared by all
 * callers, and spends it on the object's button when no window is current.
 */
#include "Game/Main/EscapeButton.h"

#include "Game/Main/Window.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/content/Registration.h"

namespace Main {

bool EscapeButton::TakeEscape() {
  static long long takenInFrame = -1;
  if (!engine::Input::GetKeyUp("Escape") || takenInFrame == engine::Time::FrameCount()) return false;
  takenInFrame = engine::Time::FrameCount();
  return true;
}

void EscapeButton::OnCreated() { _button = GetSceneObject().GetComponent<engine::ui::Button>(); }

void EscapeButton::OnFrame() {
  // TakeEscape stands last because it uses up the release; with a window open or no button, the
  // key stays available to others.
  if (Window::CurrentWindow() != nullptr || !_button.Get() || !TakeEscape()) return;
  if (engine::ui::Button* button = _button.Get()) button->Press();
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::EscapeButton, "EscapeButton")
