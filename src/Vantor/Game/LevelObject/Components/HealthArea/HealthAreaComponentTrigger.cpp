/*
 * Decides whether a health area's Modified event counts for a trigger by comparing the area's
 * running tick count. That count is read from the component and starts again at 0 with each
 * activation, so the comparison covers ticks of the current activation, not of the object's whole
 * life.
 */
#include "Vantor/Game/LevelObject/Components/HealthArea/HealthAreaComponentTrigger.h"

#include "Vantor/Game/LevelObject/Components/HealthArea/HealthAreaComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::HealthArea {

void HealthAreaComponentTrigger::Describe(engine::TypeDescription<HealthAreaComponentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
  d.Field("modifyTimesCounterValue", &HealthAreaComponentTrigger::_modifyTimesCounterValue);
}

bool HealthAreaComponentTrigger::EventFitsConditions(const HealthAreaComponentEvent* event, const Handler& handler) const {
  if (!event || !event->Target()) return false;
  // The count already includes the tick being announced: with an interval of 2 seconds, the event
  // at 6 seconds is tested with 3. The base conditions are asked only if that passes.
  return _modifyTimesCounterValue.IsValidValue(event->Target()->ModifyTimesCounter()) &&
         TriggerWithLevelObject::EventFitsConditions(event, handler);
}

Vantor::Game::LevelObject::LevelObject* HealthAreaComponentTrigger::GetEventLevelObject(const HealthAreaComponentEvent* event) const {
  // An event without a target yields no object instead of a null dereference.
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::HealthArea

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::HealthArea::HealthAreaComponentEventType, "HealthAreaComponentEventType",
                     {{"Modified", Vantor::Game::LevelObject::Components::HealthArea::HealthAreaComponentEventType::Modified}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::HealthArea::HealthAreaComponentTrigger, "HealthAreaComponentTrigger")
