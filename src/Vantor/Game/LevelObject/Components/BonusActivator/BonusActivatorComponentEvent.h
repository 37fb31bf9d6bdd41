/*
 * Tells listeners which way a bonus activator switched, through the subtype, and which component
 * did it, through the target pointer.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::BonusActivator {

// Declared only, since the event carries just a pointer to it.
class BonusActivatorComponent;

enum class BonusActivatorComponentEventType : std::int32_t {
  BonusActivated = 0,
  BonusDeactivated = 1,
};

// A bonus activator switched its bonus on or off.
class BonusActivatorComponentEvent : public ::Vantor::Common::Events::BaseEvent<BonusActivatorComponentEventType, BonusActivatorComponent*> {
 public:
  BonusActivatorComponentEvent(BonusActivatorComponentEventType eventSubtype, BonusActivatorComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::BonusActivator
