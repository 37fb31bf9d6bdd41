/*
 * Tests units-base events against a unit count and registers the trigger and the event subtypes.
 * The count is read from the event's base when the event is tested, and TriggerWithLevelObject's
 * own conditions must hold as well.
 */
#include "Vantor/Game/LevelObject/Components/UnitsBase/UnitsBaseComponentTrigger.h"

#include "Vantor/Game/LevelObject/Components/UnitsBase/UnitsBaseComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::UnitsBase {

void UnitsBaseComponentTrigger::Describe(engine::TypeDescription<UnitsBaseComponentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
  d.Field("unitsCount", &UnitsBaseComponentTrigger::_unitsCount);
  // When left out, the empty tag list makes the base count its live runners whatever their tags.
  d.Optional("unitsTags", &UnitsBaseComponentTrigger::_unitsTags);
}

bool UnitsBaseComponentTrigger::EventFitsConditions(const UnitsBaseComponentEvent* event, const Handler& handler) const {
  // An event without a base has no count to compare, so it is rejected before the target is used.
  if (!event || !event->Target()) return false;
  // On UnitLeft the base has already dropped the runner, so the comparer sees the remaining
  // number: a departure from 3 units is tested as 2.
  return _unitsCount.IsValidValue(static_cast<float>(event->Target()->GetUnitsOnBaseCount(_unitsTags.Tags()))) &&
         TriggerWithLevelObject::EventFitsConditions(event, handler);
}

Vantor::Game::LevelObject::LevelObject* UnitsBaseComponentTrigger::GetEventLevelObject(
    const UnitsBaseComponentEvent* event) const {
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::UnitsBase

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::UnitsBase::UnitsBaseComponentEventType,
                     "UnitsBaseComponentEventType",
                     {{"UnitArrived", Vantor::Game::LevelObject::Components::UnitsBase::UnitsBaseComponentEventType::UnitArrived},
                      {"UnitLeft", Vantor::Game::LevelObject::Components::UnitsBase::UnitsBaseComponentEventType::UnitLeft}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::UnitsBase::UnitsBaseComponentTrigger, "UnitsBaseComponentTrigger")
