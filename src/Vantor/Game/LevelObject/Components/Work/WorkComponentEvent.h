/*
 * Carries news of work on a level object to event listeners. The event adds no progress value of
 * its own, so a listener reads WorkProgress from the target component.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::Work {

class WorkComponent;

enum class WorkComponentEventType : std::int32_t {
  WorkProgress = 0,
  WorkComplete = 1,
};

// Work on a level object advanced or completed.
class WorkComponentEvent : public ::Vantor::Common::Events::BaseEvent<WorkComponentEventType, WorkComponent*> {
 public:
  WorkComponentEvent(WorkComponentEventType eventSubtype, WorkComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::Work
