#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "Vantor/Common/Events/BaseEvent.h"
#include "Vantor/Common/Events/ListenerIdentity.h"
#include "engine/Object.h"

namespace Vantor::Common::Events {

// The event bus: listeners register per exact event class and are called, in registration order,
// before DispatchEvent returns.
//
// A listener is a receiver and one of its member functions taking the event (or a base of it):
//   bus.AddEventListener<LevelEvent>(this, &Hud::OnLevelEvent);
//   bus.RemoveEventListener<LevelEvent>(this, &Hud::OnLevelEvent);
// The event class may be left out when the method takes the concrete class. When the receiver is an
// engine object, the bus never calls it once it is destroyed.
class IEventManager {
 public:
  virtual ~IEventManager() = default;

  template <class TEvent = void, class TReceiver, class TClass, class TArgument>
  void AddEventListener(TReceiver* receiver, void (TClass::*method)(const TArgument&)) {
    AddTyped<TEvent, TClass, TArgument>(receiver, method);
  }
  template <class TEvent = void, class TReceiver, class TClass, class TArgument>
  void AddEventListener(const TReceiver* receiver, void (TClass::*method)(const TArgument&) const) {
    AddTyped<TEvent, const TClass, TArgument>(receiver, method);
  }

  template <class TEvent = void, class TReceiver, class TClass, class TArgument>
  void RemoveEventListener(TReceiver* receiver, void (TClass::*method)(const TArgument&)) {
    RemoveTyped<TEvent, TClass, TArgument>(receiver, method);
  }
  template <class TEvent = void, class TReceiver, class TClass, class TArgument>
  void RemoveEventListener(const TReceiver* receiver, void (TClass::*method)(const TArgument&) const) {
    RemoveTyped<TEvent, const TClass, TArgument>(receiver, method);
  }

  // Delivers the event to the listeners of its exact runtime class; dropped when there are none.
  virtual void DispatchEvent(const BaseEvent<>& event) = 0;

 protected:
  // One registration as the bus keeps it: the receiver and its method, called through a small
  // function made for their types (no callable object of its own, so a call is one indirect jump).
  struct Listener {
    ListenerIdentity identity;
    // Set for engine-object receivers: the cell the object empties when it is destroyed.
    std::shared_ptr<engine::Object*> liveness;
    void* receiver = nullptr;
    alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
    void (*invoke)(const Listener& listener, const BaseEvent<>& event) = nullptr;
    std::uint64_t serial = 0;  // given by the bus; tells two registrations of one identity apart

    bool ReceiverGone() const { return liveness && *liveness == nullptr; }
    void Call(const BaseEvent<>& event) const { invoke(*this, event); }
  };

  virtual void AddListener(std::type_index eventClass, Listener listener) = 0;
  virtual void RemoveListener(std::type_index eventClass, const ListenerIdentity& identity) = 0;

 private:
  template <class TEvent, class TArgument>
  using EventClass = std::conditional_t<std::is_void_v<TEvent>, TArgument, TEvent>;

  template <class TEvent, class TClass, class TArgument, class TReceiver, class TMethod>
  void AddTyped(TReceiver* receiver, TMethod method) {
    using C = EventClass<TEvent, TArgument>;
    static_assert(std::is_base_of_v<BaseEvent<>, C>, "listeners listen for event classes");
    static_assert(std::is_base_of_v<TArgument, C>, "the listener must accept the event class it listens for");
    static_assert(std::is_base_of_v<std::remove_const_t<TClass>, std::remove_const_t<TReceiver>>,
                  "the method must belong to the receiver");
    if (!receiver) return;  // nothing to call: ignored
    TClass* target = receiver;
    Listener listener{ListenerIdentity::Of<C>(target, method), nullptr};
    listener.receiver = const_cast<std::remove_const_t<TClass>*>(target);
    static_assert(sizeof(TMethod) <= sizeof(listener.method), "a method pointer fits its slot");
    std::memcpy(listener.method, &method, sizeof(TMethod));
    listener.invoke = [](const Listener& stored, const BaseEvent<>& event) {
      TMethod called;
      std::memcpy(&called, stored.method, sizeof(TMethod));
      (static_cast<TClass*>(stored.receiver)->*called)(static_cast<const C&>(event));
    };
    if constexpr (std::is_base_of_v<engine::Object, std::remove_const_t<TClass>>) {
      listener.liveness = static_cast<const engine::Object*>(target)->Token();
    }
    AddListener(typeid(C), std::move(listener));
  }

  template <class TEvent, class TClass, class TArgument, class TReceiver, class TMethod>
  void RemoveTyped(TReceiver* receiver, TMethod method) {
    using C = EventClass<TEvent, TArgument>;
    static_assert(std::is_base_of_v<BaseEvent<>, C>, "listeners listen for event classes");
    if (!receiver) return;
    TClass* target = receiver;
    RemoveListener(typeid(C), ListenerIdentity::Of<C>(target, method));
  }
};

}  // namespace Vantor::Common::Events
