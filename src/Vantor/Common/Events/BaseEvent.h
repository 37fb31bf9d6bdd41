#pragma once

#include <cstdint>
#include <type_traits>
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

  // The event's subtype as a number, for listeners that take one subtype only (0 for events whose
  // subtype is not an enumeration or a number).
  std::int64_t SubtypeKey() const { return _subtypeKey; }
  template <class TEventType>
  static std::int64_t SubtypeKeyOf(TEventType subtype) {
    if constexpr (std::is_enum_v<TEventType> || std::is_integral_v<TEventType>) {
      return static_cast<std::int64_t>(subtype);
    } else {
      return 0;
    }
  }

 protected:
  BaseEvent() = default;
  BaseEvent(const BaseEvent&) = default;
  BaseEvent& operator=(const BaseEvent&) = default;
  explicit BaseEvent(std::int64_t subtypeKey) : _subtypeKey(subtypeKey) {}
  void SetSubtypeKey(std::int64_t subtypeKey) { _subtypeKey = subtypeKey; }

 private:
  std::int64_t _subtypeKey = 0;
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
      : BaseEvent<>(SubtypeKeyOf(eventSubtype)), _eventSubtype(eventSubtype), _target(std::move(target)) {}

  TEventType EventSubtype() const { return _eventSubtype; }
  const TEventTarget& Target() const { return _target; }

 protected:
  // For the one event class that is filled after construction (through its Init).
  BaseEvent() : _eventSubtype{}, _target{} {}
  void Fill(TEventType eventSubtype, TEventTarget target) {
    SetSubtypeKey(SubtypeKeyOf(eventSubtype));
    _eventSubtype = eventSubtype;
    _target = std::move(target);
  }

 private:
  TEventType _eventSubtype;
  TEventTarget _target;
};

}  // namespace Vantor::Common::Events
