/*
 * Answers which placement a HUD element gets over this object in its current state. Activation
 * indexes the state's authored list by template, lookups read that index, and deactivation empties
 * it. The index points into the state's own list and copies nothing, so the state has to outlive
 * it unchanged.
 */
#include "Vantor/Game/LevelObject/Components/UIElementsPositions/UIElementsPositionsComponent.h"

#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/Template.h"

namespace Vantor::Game::LevelObject::Components::UIElementsPositions {

void UIElementPosition::Describe(engine::TypeDescription<UIElementPosition>& d) {
  d.Field("elementPrefab", &UIElementPosition::_elementPrefab);
  d.Optional("elementPosition", &UIElementPosition::_elementPosition);
  d.Optional("elementScale", &UIElementPosition::_elementScale);
}

void UIElementsPositionsComponentState::Describe(engine::TypeDescription<UIElementsPositionsComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Optional("elementsPositions", &UIElementsPositionsComponentState::_elementsPositions);
  // Only warns: the duplicate entry stays in the list, and activation is what passes over it.
  d.Check([](const UIElementsPositionsComponentState& state, const engine::ReadContext& where) {
    std::set<const engine::Template*> seen;
    for (size_t i = 0; i < state._elementsPositions.size(); ++i) {
      const engine::Template* prefab = state._elementsPositions[i].ElementPrefab();
      // insert reports false in second when the template was seen before. Entries without a
      // template are left out of the test, so several of them raise no warning here.
      if (prefab && !seen.insert(prefab).second) {
        engine::Log::Warning(where.File() + "#" + where.Pointer() + "/elementsPositions/" + std::to_string(i) +
                             ": the element template is listed twice in this state; the first entry is used");
      }
    }
  });
}

void UIElementsPositionsComponent::Describe(engine::TypeDescription<UIElementsPositionsComponent>& d) { d.Base<BaseComponent>(); }

void UIElementsPositionsComponent::ActivateCurrentState() {
  // Starts from an empty index, because emplace would otherwise keep placements left from an
  // earlier state.
  _activeElementPositions.clear();
  // A template listed twice keeps its first entry.
  for (const UIElementPosition& position : CurrentState()->ElementsPositions()) {
    // emplace does nothing when the key exists, unlike operator[] with an assignment, which would
    // let the last entry win. With one template listed at heights 1 and 2, the index keeps height
    // 1.
    _activeElementPositions.emplace(position.ElementPrefab(), &position);
  }
}

// The result belongs to the component state, so callers must not delete it, and should ask again
// after a state change.
const UIElementPosition* UIElementsPositionsComponent::GetUIElementPositionFor(const engine::Template* elementPrefab) const {
  const auto found = _activeElementPositions.find(elementPrefab);
  return found == _activeElementPositions.end() ? nullptr : found->second;
}

}  // namespace Vantor::Game::LevelObject::Components::UIElementsPositions

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::UIElementsPositions::UIElementsPositionsComponentStateType,
                     "UIElementsPositionsComponentStateType",
                     {{"Basic", Vantor::Game::LevelObject::Components::UIElementsPositions::UIElementsPositionsComponentStateType::Basic}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::UIElementsPositions::UIElementPosition, "UIElementPosition")
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::UIElementsPositions::UIElementsPositionsComponentState,
                       "UIElementsPositionsComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::UIElementsPositions::UIElementsPositionsComponent,
                          "UIElementsPositionsComponent")
