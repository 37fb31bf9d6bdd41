/*
 * Explains the button by tooltip while it can't be pressed; an interactable button, or a scene
 * without a tooltip, shows nothing on hover. Leaving hides the tooltip without checking which
 * object raised it.
 */
#include "Game/Map/BonusMapButton.h"

#include "Game/Level/Tooltip.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Map {

void BonusMapButton::Describe(engine::TypeDescription<BonusMapButton>&) {}

void BonusMapButton::OnCreated() { _button = GetSceneObject().GetComponent<engine::ui::Button>(); }

void BonusMapButton::OnPointerEnter(engine::PointerEventData&) {
  if (_button && _button->Interactable()) return;
  if (auto* tooltip = Level::Tooltip::ExistingInstance()) tooltip->Show("UI_bonus_levels", GetSceneObject());
}

void BonusMapButton::OnPointerExit(engine::PointerEventData&) {
  if (auto* tooltip = Level::Tooltip::ExistingInstance()) tooltip->ForceHide();
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::BonusMapButton, "BonusMapButton")
