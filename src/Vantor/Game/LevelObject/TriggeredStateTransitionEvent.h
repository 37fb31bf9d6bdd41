/*
 * Carries the news that a state transition's trigger has completed, with the transition itself as
 * the target, so a listener can tell which one fired and ask it for an outcome.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject {

class TriggeredStateTransition;

enum class TriggeredStateTransitionEventType : std::int32_t {
  TriggersComplete = 0,
};

// Every trigger of a state transition completed.
class TriggeredStateTransitionEvent : public ::Vantor::Common::Events::BaseEvent<TriggeredStateTransitionEventType, TriggeredStateTransition*> {
 public:
  TriggeredStateTransitionEvent(TriggeredStateTransitionEventType eventSubtype, TriggeredStateTransition* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject
