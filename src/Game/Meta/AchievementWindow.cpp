/*
 * Shows an achievement's localized title in a window that can be reused without closing. Close
 * raises the shared CloseHandler first, and a listener may call Show from inside it. Only if none
 * did is the key cleared and the window really closed.
 */
#include "Game/Meta/AchievementWindow.h"

#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"

namespace Meta {

engine::Callbacks<>& AchievementWindow::CloseHandler() {
  static engine::Callbacks<> handler;
  return handler;
}

void AchievementWindow::Describe(engine::TypeDescription<AchievementWindow>& d) {
  d.Base<Window>();
  d.Optional("title", &AchievementWindow::_title);
}

void AchievementWindow::Show(const std::string& achievementKey) {
  _shownKey = achievementKey;
  _shownAgain = true;
  if (engine::ui::Text* title = _title.Get()) {
    title->SetText(::Vantor::Common::Localization::LocalizationManager::GetString(achievementKey));
  }
  Window::Show();
  if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) {
    animator->Play("Show");
  }
}

void AchievementWindow::Close() {
  // Reset before raising, because the Show that opened the window left it true and would otherwise
  // keep the window open.
  _shownAgain = false;
  CloseHandler().Raise();
  if (_shownAgain) return;
  _shownKey.clear();
  Window::Close();
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::AchievementWindow, "AchievementWindow")
ENGINE_REGISTER_METHOD(Meta::AchievementWindow, "Close", &Meta::AchievementWindow::Close)
