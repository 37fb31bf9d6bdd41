/*
 * Decides whether a bonus-activator event counts for a trigger, by comparing the component's
 * present number of tracked bonuses and then applying the shared level-object conditions. It also
 * tells the base class which level object an event belongs to.
 */
#include "Vantor/Game/LevelObject/Components/BonusActivator/BonusActivatorComponentTrigger.h"

#include "Vantor/Game/LevelObject/Components/BonusActivator/BonusActivatorComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::BonusActivator {

void BonusActivatorComponentTrigger::Describe(engine::TypeDescription<BonusActivatorComponentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
  // Registered with Field and not Optional, so authored data must supply it.
  d.Field("activeBonusesCountValue", &BonusActivatorComponentTrigger::_activeBonusesCountValue);
}

bool BonusActivatorComponentTrigger::EventFitsConditions(const BonusActivatorComponentEvent* event, const Handler& handler) const {
  if (!event || !event->Target()) return false;
  // The count is read from the component during the check, not stored in the event. After a state
  // with three distinct running bonuses is taken it is 3; for BonusDeactivated it is 0, because
  // the set is emptied before that event is sent.
  return _activeBonusesCountValue.IsValidValue(static_cast<int>(event->Target()->ActiveBonuses().size())) &&
         TriggerWithLevelObject::EventFitsConditions(event, handler);
}

Vantor::Game::LevelObject::LevelObject* BonusActivatorComponentTrigger::GetEventLevelObject(
    const BonusActivatorComponentEvent* event) const {
  // Null when the event or its component is missing.
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::BonusActivator

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponentEventType,
                     "BonusActivatorComponentEventType",
                     {{"BonusActivated", Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponentEventType::BonusActivated},
                      {"BonusDeactivated",
                       Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponentEventType::BonusDeactivated}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponentTrigger,
                      "BonusActivatorComponentTrigger")
