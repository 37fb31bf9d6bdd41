/*
 * Decides whether a HealthChanged event counts for a trigger by comparing the health of the
 * component that sent it. The event carries only its target, so the value tested is the
 * component's health at the moment of the check. The object lookup serves the base class, which
 * handles conditions tied to level objects.
 */
#include "Vantor/Game/LevelObject/Components/Health/HealthComponentTrigger.h"

#include "Vantor/Game/LevelObject/Components/Health/HealthComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Health {

void HealthComponentTrigger::Describe(engine::TypeDescription<HealthComponentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
  d.Field("healthValue", &HealthComponentTrigger::_healthValue);
}

bool HealthComponentTrigger::EventFitsConditions(const HealthComponentEvent* event, const Handler& handler) const {
  if (!event || !event->Target()) return false;
  // The health test runs first, so the base conditions are consulted only for a health that
  // passes.
  return _healthValue.IsValidValue(event->Target()->CurrentHealth()) && TriggerWithLevelObject::EventFitsConditions(event, handler);
}

Vantor::Game::LevelObject::LevelObject* HealthComponentTrigger::GetEventLevelObject(const HealthComponentEvent* event) const {
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::Health

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Health::HealthComponentEventType, "HealthComponentEventType",
                     {{"HealthChanged", Vantor::Game::LevelObject::Components::Health::HealthComponentEventType::HealthChanged}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::Health::HealthComponentTrigger, "HealthComponentTrigger")
