#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::HealthArea {

class HealthAreaComponent;

enum class HealthAreaComponentEventType : std::int32_t {
  Modified = 0,
};

// A health area changed the health of what is inside it.
class HealthAreaComponentEvent : public ::Vantor::Common::Events::BaseEvent<HealthAreaComponentEventType, HealthAreaComponent*> {
 public:
  HealthAreaComponentEvent(HealthAreaComponentEventType eventSubtype, HealthAreaComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::HealthArea
