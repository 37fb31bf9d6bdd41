/*
 * Switches the scene objects listed in the current state on or off. The activation and
 * deactivation hooks share SetObjectsActive, which looks up CurrentState() at the moment of the
 * call, so the old state must still be current while it is being deactivated.
 */
#include "Vantor/Game/LevelObject/Components/StatedGameObjects/StatedGameObjectsComponent.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::StatedGameObjects {

void StatedGameObjectsComponentState::Describe(engine::TypeDescription<StatedGameObjectsComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Optional("gameObjects", &StatedGameObjectsComponentState::_gameObjects);
}

void StatedGameObjectsComponent::Describe(engine::TypeDescription<StatedGameObjectsComponent>& d) { d.Base<BaseComponent>(); }

// Needs a current state, since the pointer is used without a test.
void StatedGameObjectsComponent::SetObjectsActive(bool active) const {
  for (const auto& object : CurrentState()->GameObjects()) {
    // A reference that resolves to no object is passed over, and the rest of the list is still
    // switched.
    if (engine::SceneObject* shown = object.Get()) shown->SetActive(active);
  }
}

}  // namespace Vantor::Game::LevelObject::Components::StatedGameObjects

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::StatedGameObjects::StatedGameObjectsComponentStateType,
                     "StatedGameObjectsComponentStateType",
                     {{"Idle", Vantor::Game::LevelObject::Components::StatedGameObjects::StatedGameObjectsComponentStateType::Idle}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::StatedGameObjects::StatedGameObjectsComponentState,
                       "StatedGameObjectsComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::StatedGameObjects::StatedGameObjectsComponent,
                          "StatedGameObjectsComponent")
