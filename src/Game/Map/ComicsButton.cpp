#include "Game/Map/ComicsButton.h"

#include "Game/Level/Tooltip.h"
#include "engine/content/Registration.h"

namespace Map {

void ComicsButton::Describe(engine::TypeDescription<ComicsButton>&) {}

void ComicsButton::OnPointerEnter(engine::PointerEventData&) {
  if (auto* tooltip = Level::Tooltip::ExistingInstance()) tooltip->Show(TooltipKey, GetSceneObject());
}

void ComicsButton::OnPointerExit(engine::PointerEventData&) {
  if (auto* tooltip = Level::Tooltip::ExistingInstance()) tooltip->ForceHide();
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::ComicsButton, "ComicsButton")
