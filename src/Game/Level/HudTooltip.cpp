#include "Game/Level/HudTooltip.h"

#include "Game/Level/Tooltip.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/World.h"

namespace Level {

namespace {
HudTooltip::IView* gView = nullptr;

// The scene's tooltip when the scene has one; never makes one.
Tooltip* SceneTooltip() {
  if (Tooltip* tooltip = Tooltip::ExistingInstance()) return tooltip;
  engine::World* world = engine::World::Current();
  return world ? world->FindObjectOfType<Tooltip>() : nullptr;
}
}  // namespace

void HudTooltip::SetView(IView* view) { gView = view; }

HudTooltip::IView* HudTooltip::View() { return gView; }

void HudTooltip::Show(const std::string& localizationKey, engine::Transform& over) {
  if (gView) {
    gView->ShowText(localizationKey, over);
  } else if (Tooltip* tooltip = SceneTooltip()) {
    // Over the element, with no level object, until the pointer leaves it.
    tooltip->Show(nullptr, Vantor::Common::Localization::LocalizationManager::GetString(localizationKey), &over);
  }
}

void HudTooltip::Hide() {
  if (gView) {
    gView->HideText();
  } else if (Tooltip* tooltip = SceneTooltip()) {
    tooltip->Hide();
  }
}

}  // namespace Level
