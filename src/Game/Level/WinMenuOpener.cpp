/*
 * Passes the star count from the level's completion callback to the WinMenu on the same object,
 * from creation until destruction.
 */
#include "Game/Level/WinMenuOpener.h"

#include "Game/Level/KestraLevel.h"
#include "Game/Level/WinMenu.h"
#include "Game/Meta/AchievementCounter.h"
#include "engine/World.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level {

void WinMenuOpener::Describe(engine::TypeDescription<WinMenuOpener>&) {}

void WinMenuOpener::OnCreated() {
  // The callback holds a Ref instead of a bare pointer, so a call that arrives after this object
  // is gone finds null and does nothing.
  engine::Ref<WinMenuOpener> self(this);
  _callbackKey = KestraLevel::LevelCompletedHandler.Add([self](int starsCount) {
    if (WinMenuOpener* opener = self.Get()) opener->OnLevelCompleted(starsCount);
  });
}

void WinMenuOpener::OnDestroyed() {
  // Zero means nothing is registered; resetting the key makes a repeated call harmless.
  if (_callbackKey != 0) KestraLevel::LevelCompletedHandler.Remove(_callbackKey);
  _callbackKey = 0;
}

void WinMenuOpener::OnLevelCompleted(int starsCount) {
  // The scene's achievement counter shows its pop-ups first and then opens the win window itself.
  if (GetSceneObject().GetWorld().FindObjectOfType<::Meta::AchievementCounter>()) return;
  if (auto* menu = GetSceneObject().GetComponent<WinMenu>()) menu->Show(starsCount);
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::WinMenuOpener, "WinMenuOpener")
