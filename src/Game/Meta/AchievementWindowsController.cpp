/*
 * Feeds a queue of achievement keys through one pop-up, then opens the win menu with the stars.
 * ShowAchievements shows the first key, and each close of the pop-up calls NextWindow for the
 * next. The queue belongs to the caller and is held by pointer, so it must outlive the run.
 */
#include "Game/Meta/AchievementWindowsController.h"

#include "Game/Level/WinMenu.h"
#include "Game/Meta/AchievementWindow.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Meta {

void AchievementWindowsController::Describe(engine::TypeDescription<AchievementWindowsController>& d) {
  d.Optional("window", &AchievementWindowsController::window);
}

void AchievementWindowsController::OnDestroyed() { StopListening(); }

// Key 0 means not listening; resetting it makes a second call harmless and lets a later run
// register again.
void AchievementWindowsController::StopListening() {
  if (_closeKey != 0) AchievementWindow::CloseHandler().Remove(_closeKey);
  _closeKey = 0;
}

void AchievementWindowsController::ShowAchievements(std::deque<std::string>& queue, int stars) {
  achievements = &queue;
  starsCount = stars;
  if (_closeKey == 0) {
    // The listener holds a Ref instead of this, and checks it before each call.
    engine::Ref<AchievementWindowsController> self(this);
    _closeKey = AchievementWindow::CloseHandler().Add([self] {
      if (AchievementWindowsController* controller = self.Get()) controller->NextWindow();
    });
  }
  NextWindow();
}

void AchievementWindowsController::NextWindow() {
  AchievementWindow* popUp = window.Get();
  if (achievements && !achievements->empty() && popUp) {
    // Copied, because pop_front destroys the string that front refers to.
    const std::string key = achievements->front();
    achievements->pop_front();
    popUp->Show(key);
    return;
  }
  StopListening();
  achievements = nullptr;
  // After the last pop-up this runs inside its Close, before the window has closed, so the win
  // menu has to wait. If the queue was empty from the start and the pop-up is not current, the
  // menu opens at once.
  if (popUp && ::Main::Window::CurrentWindow() == popUp) {
    StartRoutine(OpenWinMenuAfterPopUp());
  } else if (auto* winMenu = GetSceneObject().GetWorld().FindObjectOfType<::Level::WinMenu>()) {
    winMenu->Show(starsCount);
  }
}

engine::Routine AchievementWindowsController::OpenWinMenuAfterPopUp() {
  // The pop-up closes first, so that the win window does not stack on it and bring it back.
  co_await engine::Until([this] { return !window.Get() || ::Main::Window::CurrentWindow() != window.Get(); });
  if (auto* winMenu = GetSceneObject().GetWorld().FindObjectOfType<::Level::WinMenu>()) winMenu->Show(starsCount);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::AchievementWindowsController, "AchievementWindowsController")
