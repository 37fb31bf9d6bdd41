/*
 * Gives an achievement icon its unlocked picture according to the active profile, and shows or
 * hides the shared tooltip as the pointer enters and leaves.
 */
#include "Game/Meta/AchievementView.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/Tooltip.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Meta {

void AchievementView::Describe(engine::TypeDescription<AchievementView>& d) {
  d.Field("achievement", &AchievementView::achievement);
  d.Optional("unlockedSprite", &AchievementView::unlockedSprite);
}

// Checked when the icon is enabled, so a win made while it stays enabled is not picked up at once.
// If a condition fails, the image keeps the sprite it has.
void AchievementView::OnEnabled() {
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (!player || !player->IsAchievementComplete(achievement) || !unlockedSprite) return;
  if (auto* image = GetSceneObject().GetComponent<engine::ui::Image>()) image->SetSprite(unlockedSprite);
}

// The tooltip is optional: without an existing instance, hovering does nothing.
void AchievementView::OnPointerEnter(engine::PointerEventData&) {
  if (auto* tooltip = ::Level::Tooltip::ExistingInstance()) tooltip->Show(achievement, GetSceneObject());
}

void AchievementView::OnPointerExit(engine::PointerEventData&) {
  if (auto* tooltip = ::Level::Tooltip::ExistingInstance()) tooltip->ForceHide();
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::AchievementView, "AchievementView")
