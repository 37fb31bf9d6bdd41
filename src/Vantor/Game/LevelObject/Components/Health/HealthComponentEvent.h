/*
 * Announces a health change by passing on the component concerned; the event itself carries
 * neither the old nor the new amount.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::Health {

// A forward declaration suffices for the pointer held as target.
class HealthComponent;

enum class HealthComponentEventType : std::int32_t {
  HealthChanged = 0,
};

// A level object's health changed.
class HealthComponentEvent : public ::Vantor::Common::Events::BaseEvent<HealthComponentEventType, HealthComponent*> {
 public:
  HealthComponentEvent(HealthComponentEventType eventSubtype, HealthComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::Health
