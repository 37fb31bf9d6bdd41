#pragma once

#include <map>

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/UIElementsPositions/UIElementsPositionsComponentState.h"

namespace Vantor::Game::LevelObject::Components::UIElementsPositions {

// Tells the HUD where its markers and floating numbers go over this object, per state: drawers ask
// for the placement of the template their element is made from.
class UIElementsPositionsComponent
    : public BaseComponent<UIElementsPositionsComponentState, UIElementsPositionsComponentStateType> {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<UIElementsPositionsComponent>& d);

  // The placement for elements made from that template in the current state, or none (also while
  // inactive).
  const UIElementPosition* GetUIElementPositionFor(const engine::Template* elementPrefab) const;

 protected:
  void ActivateCurrentState() override;
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override { _activeElementPositions.clear(); }

 private:
  std::map<const engine::Template*, const UIElementPosition*> _activeElementPositions;
};

}  // namespace Vantor::Game::LevelObject::Components::UIElementsPositions
