#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::TaskCostModifierArea {

class TaskCostModifierAreaComponent;

enum class TaskCostModifierAreaComponentEventType : std::int32_t {
  Modified = 0,
};

// A task cost modifier area changed the costs of what is inside it.
class TaskCostModifierAreaComponentEvent : public ::Vantor::Common::Events::BaseEvent<TaskCostModifierAreaComponentEventType, TaskCostModifierAreaComponent*> {
 public:
  TaskCostModifierAreaComponentEvent(TaskCostModifierAreaComponentEventType eventSubtype, TaskCostModifierAreaComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::TaskCostModifierArea
