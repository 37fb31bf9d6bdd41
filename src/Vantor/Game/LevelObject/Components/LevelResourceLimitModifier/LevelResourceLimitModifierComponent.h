#pragma once

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/LevelResourceLimitModifier/LevelResourceLimitModifierComponentState.h"

namespace Vantor::Game::LevelObject::Components::LevelResourceLimitModifier {

// Raises or lowers the level's resource limits when its object enters a listed state (a storehouse
// built); an OnlyWhenActive state gives the change back when the object leaves it, a Permanent one
// keeps it.
class LevelResourceLimitModifierComponent
    : public BaseComponent<LevelResourceLimitModifierComponentState, LevelResourceLimitModifierComponentStateType> {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<LevelResourceLimitModifierComponent>& d);

 protected:
  void ActivateCurrentState() override { Apply(1); }
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override;

 private:
  void Apply(int sign);
};

}  // namespace Vantor::Game::LevelObject::Components::LevelResourceLimitModifier
