/*
 * Turns pointer events on a map button into calls to the tooltip and the comics window. Entering
 * shows the tooltip, and leaving or an accepted click hides it. The click then passes comicsIndex
 * to the ComicsWindow, which is looked up in the world each time.
 */
#include "Game/Map/ComicsButton.h"

#include "Game/Level/Tooltip.h"
#include "Game/Map/ComicsWindow.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/content/Registration.h"

namespace Map {

void ComicsButton::Describe(engine::TypeDescription<ComicsButton>& d) { d.Optional("comicsIndex", &ComicsButton::comicsIndex); }

void ComicsButton::OnPointerEnter(engine::PointerEventData&) {
  if (auto* tooltip = Level::Tooltip::ExistingInstance()) tooltip->Show(TooltipKey, GetSceneObject());
}

void ComicsButton::OnPointerExit(engine::PointerEventData&) {
  if (auto* tooltip = Level::Tooltip::ExistingInstance()) tooltip->ForceHide();
}

void ComicsButton::OnPointerClick(engine::PointerEventData& data) {
  // The Button component is optional: without one the click counts. A button that is not
  // interactable marks the event as passed on and leaves the tooltip as it is.
  const auto* button = GetSceneObject().GetComponent<engine::ui::Button>();
  if (button && !button->IsInteractable()) {
    data.passedOn = true;
    return;
  }
  if (auto* tooltip = Level::Tooltip::ExistingInstance()) tooltip->ForceHide();
  if (auto* window = GetSceneObject().GetWorld().FindObjectOfType<ComicsWindow>()) window->Show(comicsIndex);
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::ComicsButton, "ComicsButton")
