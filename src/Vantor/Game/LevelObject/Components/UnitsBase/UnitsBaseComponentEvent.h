/*
 * Defines the event by which a units base reports a change in its units, carrying the base as its
 * target.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::UnitsBase {

class UnitsBaseComponent;

enum class UnitsBaseComponentEventType : std::int32_t {
  // The values start at 1, so a zero value matches neither subtype.
  UnitArrived = 1,
  UnitLeft = 2,
};

// A unit arrived at or left its base.
class UnitsBaseComponentEvent : public ::Vantor::Common::Events::BaseEvent<UnitsBaseComponentEventType, UnitsBaseComponent*> {
 public:
  UnitsBaseComponentEvent(UnitsBaseComponentEventType eventSubtype, UnitsBaseComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::UnitsBase
