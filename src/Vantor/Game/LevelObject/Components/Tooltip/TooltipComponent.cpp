/*
 * Describes the tooltip component and its per-state record to the content system and registers
 * both, along with the state type enum. The text and tags live in the state record, so the
 * component itself adds no fields.
 */
#include "Vantor/Game/LevelObject/Components/Tooltip/TooltipComponent.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Tooltip {

void TooltipComponentState::Describe(engine::TypeDescription<TooltipComponentState>& d) {
  d.Base<BaseComponentState>();
  // Both fields are optional: a state authored without them loads with empty tags and an empty
  // text.
  d.Optional("tags", &TooltipComponentState::_tags);
  d.Optional("tooltipText", &TooltipComponentState::_tooltipText);
}

void TooltipComponent::Describe(engine::TypeDescription<TooltipComponent>& d) { d.Base<BaseComponent>(); }

}  // namespace Vantor::Game::LevelObject::Components::Tooltip

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Tooltip::TooltipComponentStateType, "TooltipComponentStateType",
                     {{"Basic", Vantor::Game::LevelObject::Components::Tooltip::TooltipComponentStateType::Basic}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Tooltip::TooltipComponentState, "TooltipComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::Tooltip::TooltipComponent, "TooltipComponent")
