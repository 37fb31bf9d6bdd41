#pragma once

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/StatedGameObjects/StatedGameObjectsComponentState.h"

namespace Vantor::Game::LevelObject::Components::StatedGameObjects {

// Shows scene objects only in some states of its level object (a flame once a torch is lit, the
// dark over a grove until then). Moving between states switches the old state's objects off
// before the new state's go on, so objects listed in both stay on.
class StatedGameObjectsComponent : public BaseComponent<StatedGameObjectsComponentState, StatedGameObjectsComponentStateType> {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<StatedGameObjectsComponent>& d);

 protected:
  void ActivateCurrentState() override { SetObjectsActive(true); }
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override { SetObjectsActive(false); }

 private:
  void SetObjectsActive(bool active) const;
};

}  // namespace Vantor::Game::LevelObject::Components::StatedGameObjects
