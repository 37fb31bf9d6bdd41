/*
 * The event by which a trigger handler reports its progress on the bus: the subtype tells
 * completion from a mere count, and the target is a plain pointer to the reporting handler.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Common::Triggers {

class ITriggerHandler;

enum class TriggerHandlerEventType : std::int32_t {
  TriggerHandlerComplete = 0,
  TriggerHandlerUpdate = 1,
};

// A trigger handler counted an event, or completed.
class TriggerHandlerEvent : public ::Vantor::Common::Events::BaseEvent<TriggerHandlerEventType, ITriggerHandler*> {
 public:
  TriggerHandlerEvent(TriggerHandlerEventType eventSubtype, ITriggerHandler* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Common::Triggers
