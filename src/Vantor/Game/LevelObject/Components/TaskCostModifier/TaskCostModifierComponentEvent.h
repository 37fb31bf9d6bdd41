/*
 * Defines an event that pairs a subtype with a pointer to the component concerned and hands both
 * to BaseEvent.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::TaskCostModifier {

// A forward declaration is enough because the event holds only a pointer; code that uses the
// target needs the component's full header.
class TaskCostModifierComponent;

enum class TaskCostModifierComponentEventType : std::int32_t {
  TaskCostModified = 0,
};

// A task cost modifier changed costs. Declared; nothing raises it.
class TaskCostModifierComponentEvent : public ::Vantor::Common::Events::BaseEvent<TaskCostModifierComponentEventType, TaskCostModifierComponent*> {
 public:
  TaskCostModifierComponentEvent(TaskCostModifierComponentEventType eventSubtype, TaskCostModifierComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::TaskCostModifier
