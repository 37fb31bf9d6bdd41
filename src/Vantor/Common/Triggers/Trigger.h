#pragma once

#include <memory>

#include "Vantor/Common/Triggers/BaseTrigger.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Common::Triggers {

template <class TEvent, class TEventType, class TEventTarget>
class TriggerHandler;

// A trigger that counts events of class TEvent with the subtype EventType; NeededCount of them
// complete its handler. Each kind adds its own test of an event (EventFitsConditions). TEventTarget
// names what the events are about.
template <class TEvent, class TEventType, class TEventTarget>
class Trigger : public BaseTrigger {
 public:
  using Event = TEvent;
  using EventTypeEnum = TEventType;
  using EventTarget = TEventTarget;
  using Handler = TriggerHandler<TEvent, TEventType, TEventTarget>;

  // Authored fields: eventType, neededCount.
  static void Describe(engine::TypeDescription<Trigger>& d) {
    d.Optional("eventType", &Trigger::_eventType);
    d.Optional("neededCount", &Trigger::_neededCount);
  }

  std::unique_ptr<ITriggerHandler> GetHandler() const override {
    return std::make_unique<Handler>(NeededCount(), EventType(), this);
  }
  // The kind's own test of an event; `event` is null when a handler checks its condition without one.
  virtual bool EventFitsConditions(const TEvent* event, const Handler& handler) const = 0;

  TEventType EventType() const { return _eventType; }
  int NeededCount() const { return _neededCount; }

 private:
  TEventType _eventType{};
  int _neededCount = 1;
};

}  // namespace Vantor::Common::Triggers
