#pragma once

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/Tooltip/TooltipComponentState.h"

namespace Vantor::Game::LevelObject::Components::Tooltip {

// Holds the hover text of its level object per state; the level's tooltip reads the current one.
// It has no behaviour of its own.
class TooltipComponent : public BaseComponent<TooltipComponentState, TooltipComponentStateType> {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<TooltipComponent>& d);

  // The component state of the object's current state, or none while inactive.
  const TooltipComponentState* GetCurrentState() const { return CurrentState(); }

 protected:
  void ActivateCurrentState() override {}
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override {}
};

}  // namespace Vantor::Game::LevelObject::Components::Tooltip
