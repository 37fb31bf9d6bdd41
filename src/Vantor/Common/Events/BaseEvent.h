#pragma once

#include <utility>

namespace Vantor::Common::Events {

// Every event is a BaseEvent<TEventType, TEventTarget>: what happened (a subtype value) and the
// object it is about. The root of all of them, BaseEvent<> (both arguments left out), has no fields;
// the bus takes it and dispatches by the exact runtime class.
template <class TEventType = void, class TEventTarget = void>
class BaseEvent;

template <>
class BaseEvent<void, void> {
 public:
  virtual ~BaseEvent() = default;

 protected:
  BaseEvent() = default;
  BaseEvent(const BaseEvent&) = default;
  BaseEvent& operator=(const BaseEvent&) = default;
};

// The base of every concrete event. Events are built by the sender for one dispatch and delivered
// synchronously, so a target held as a raw pointer is valid for as long as any listener can see it.
// Events without a target use std::nullptr_t, and their target stays empty.
template <class TEventType, class TEventTarget>
class BaseEvent : public BaseEvent<> {
 public:
  using EventType = TEventType;
  using EventTarget = TEventTarget;

  explicit BaseEvent(TEventType eventSubtype, TEventTarget target = TEventTarget{})
      : _eventSubtype(eventSubtype), _target(std::move(target)) {}

  TEventType EventSubtype() const { return _eventSubtype; }
  const TEventTarget& Target() const { return _target; }

 protected:
  // For the one event class that is filled after construction (through its Init).
  BaseEvent() : _eventSubtype{}, _target{} {}
  void Fill(TEventType eventSubtype, TEventTarget target) {
    _eventSubtype = eventSubtype;
    _target = std::move(target);
  }

 private:
  TEventType _eventSubtype;
  TEventTarget _target;
};

}  // namespace Vantor::Common::Events
