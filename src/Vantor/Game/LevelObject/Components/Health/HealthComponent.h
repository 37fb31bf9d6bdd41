#pragma once

#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/Common/Areas/IComponentAffectedByArea.h"
#include "Vantor/Game/LevelObject/Components/Health/HealthComponentState.h"

namespace Vantor::Game::LevelObject::Components::Health {

// An object's health, between 0 and its state's maximum. Each state starts full; health areas and
// anyone else change it through Modify, and in a DamagedByClick state every press of the pointer on
// the object takes the state's click damage. Triggers on HealthChanged turn it into state changes.
class HealthComponent : public BaseComponent<HealthComponentState, HealthComponentStateType>,
                        public Common::Areas::IComponentAffectedByArea {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<HealthComponent>& d);

  engine::Vector3 AffectedPoint() const override { return GetSceneObject().GetTransform().Position(); }
  float CurrentHealth() const { return _currentHealth; }
  float MaximumHealth() const { return CurrentState() ? CurrentState()->MaximumHealth() : 0.0f; }
  float ClickDamage() const { return CurrentState() ? CurrentState()->ClickDamage() : 0.0f; }

  // Adds the value, kept between 0 and the maximum, and announces the health (also when unchanged).
  void Modify(float value);

  void OnDestroyed() override;

 protected:
  void ActivateCurrentState() override;
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override;

 private:
  void OnLevelMouseEvent(const Level::LevelMouseEvent& event);
  void StopListening();

  float _currentHealth = 0.0f;
  bool _listening = false;
};

}  // namespace Vantor::Game::LevelObject::Components::Health
