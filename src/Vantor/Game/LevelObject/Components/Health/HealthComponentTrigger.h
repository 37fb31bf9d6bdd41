#pragma once

#include "Vantor/Game/LevelObject/Components/Health/HealthComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"
#include "Vantor/Utils/ValueComparer.h"

namespace Vantor::Game::LevelObject::Components::Health {

// Counts health changes after which the component's health passes the comparer (for example
// health ≤ 0 to break a wall that was clicked to pieces).
class HealthComponentTrigger : public TriggerWithLevelObject<HealthComponentEvent, HealthComponentEventType, HealthComponent> {
 public:
  // Authored fields: those of TriggerWithLevelObject, healthValue.
  static void Describe(engine::TypeDescription<HealthComponentTrigger>& d);

  bool EventFitsConditions(const HealthComponentEvent* event, const Handler& handler) const override;
  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const HealthComponentEvent* event) const override;

 private:
  Utils::ValueComparer _healthValue;
};

}  // namespace Vantor::Game::LevelObject::Components::Health
