#pragma once

#include <cstddef>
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
// A listener is a receiver and one of its member functions taking the event (or a base of it). The
// method is best named as a template argument: the bus then calls it directly, at the cost of one
// call through a function pointer per listener:
//   bus.AddEventListener<LevelEvent, &Hud::OnLevelEvent>(this);
//   bus.RemoveEventListener<LevelEvent, &Hud::OnLevelEvent>(this);
// A method chosen at run time is passed as an argument instead (a further call through the member
// pointer per delivery); both forms make the same listener, so either removes what the other added:
//   bus.AddEventListener<LevelEvent>(this, &Hud::OnLevelEvent);
// The event class may be left out when the method takes the concrete class. A listener may take one
// subtype of its event class only (its EventSubtype): events of other subtypes pass it by without a
// call, in every other respect delivery is the same:
//   bus.AddEventListener<&Site::OnWorkerEvent>(this, WorkerComponentEventType::TaskStarted);
// When the receiver is an engine object, the bus never calls it once it is destroyed.
class IEventManager {
  template <class TMethod>
  struct MethodOf;
  template <class TClass, class TArgument>
  struct MethodOf<void (TClass::*)(const TArgument&)> {
    using Class = TClass;
    using Argument = TArgument;
  };
  template <class TClass, class TArgument>
  struct MethodOf<void (TClass::*)(const TArgument&) const> {
    using Class = const TClass;
    using Argument = TArgument;
  };

 public:
  virtual ~IEventManager() = default;

  template <auto Method, class TReceiver>
  void AddEventListener(TReceiver* receiver) {
    AddFixed<void, Method, TReceiver, std::nullptr_t>(receiver, nullptr);
  }
  template <class TEvent, auto Method, class TReceiver>
  void AddEventListener(TReceiver* receiver) {
    AddFixed<TEvent, Method, TReceiver, std::nullptr_t>(receiver, nullptr);
  }
  template <auto Method, class TReceiver, class TSubtype>
  void AddEventListener(TReceiver* receiver, TSubtype onlySubtype) {
    AddFixed<void, Method>(receiver, &onlySubtype);
  }
  template <class TEvent, auto Method, class TReceiver, class TSubtype>
  void AddEventListener(TReceiver* receiver, TSubtype onlySubtype) {
    AddFixed<TEvent, Method>(receiver, &onlySubtype);
  }
  template <auto Method, class TReceiver>
  void RemoveEventListener(TReceiver* receiver) {
    RemoveFixed<void, Method>(receiver);
  }
  template <class TEvent, auto Method, class TReceiver>
  void RemoveEventListener(TReceiver* receiver) {
    RemoveFixed<TEvent, Method>(receiver);
  }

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
  // What every delivery reads comes first, so that it shares the listener's first cache line.
  struct Listener {
    void* receiver = nullptr;
    void (*invoke)(const Listener& listener, const BaseEvent<>& event) = nullptr;
    // Set for engine-object receivers: the cell the object empties when it is destroyed.
    std::shared_ptr<engine::Object*> liveness = nullptr;
    // Set for listeners of one subtype: the only SubtypeKey they are called for.
    bool subtypeOnly = false;
    std::int64_t subtype = 0;
    // The method, for a listener whose method was given at run time.
    alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
    std::uint64_t serial = 0;  // given by the bus; tells two registrations of one identity apart
    ListenerIdentity identity;

    bool ReceiverGone() const { return liveness && *liveness == nullptr; }
    bool Takes(std::int64_t eventSubtype) const { return !subtypeOnly || subtype == eventSubtype; }
    void Call(const BaseEvent<>& event) const { invoke(*this, event); }
  };

  virtual void AddListener(std::type_index eventClass, Listener listener) = 0;
  virtual void RemoveListener(std::type_index eventClass, const ListenerIdentity& identity) = 0;

 private:
  template <class TEvent, class TArgument>
  using EventClass = std::conditional_t<std::is_void_v<TEvent>, TArgument, TEvent>;

  // The registration shared by both forms, without its call.
  template <class C, class TClass, class TArgument, class TReceiver, class TMethod>
  Listener Prepared(TReceiver* receiver, TMethod method) {
    static_assert(std::is_base_of_v<BaseEvent<>, C>, "listeners listen for event classes");
    static_assert(std::is_base_of_v<TArgument, C>, "the listener must accept the event class it listens for");
    static_assert(std::is_base_of_v<std::remove_const_t<TClass>, std::remove_const_t<TReceiver>>,
                  "the method must belong to the receiver");
    TClass* target = receiver;
    Listener listener{.identity = ListenerIdentity::Of<C>(target, method)};
    listener.receiver = const_cast<std::remove_const_t<TClass>*>(target);
    if constexpr (std::is_base_of_v<engine::Object, std::remove_const_t<TClass>>) {
      listener.liveness = static_cast<const engine::Object*>(target)->Token();
    }
    return listener;
  }

  template <class TEvent, auto Method, class TReceiver, class TSubtype>
  void AddFixed(TReceiver* receiver, const TSubtype* onlySubtype) {
    using Class = typename MethodOf<decltype(Method)>::Class;
    using Argument = typename MethodOf<decltype(Method)>::Argument;
    using C = EventClass<TEvent, Argument>;
    if (!receiver) return;  // nothing to call: ignored
    Listener listener = Prepared<C, Class, Argument>(receiver, Method);
    listener.invoke = [](const Listener& stored, const BaseEvent<>& event) {
      (static_cast<Class*>(stored.receiver)->*Method)(static_cast<const C&>(event));
    };
    if constexpr (!std::is_same_v<TSubtype, std::nullptr_t>) {
      static_assert(std::is_same_v<TSubtype, typename C::EventType>, "a subtype of the event class listened for");
      listener.subtypeOnly = true;
      listener.subtype = BaseEvent<>::SubtypeKeyOf(*onlySubtype);
    }
    AddListener(typeid(C), std::move(listener));
  }

  template <class TEvent, auto Method, class TReceiver>
  void RemoveFixed(TReceiver* receiver) {
    using Class = typename MethodOf<decltype(Method)>::Class;
    using C = EventClass<TEvent, typename MethodOf<decltype(Method)>::Argument>;
    static_assert(std::is_base_of_v<BaseEvent<>, C>, "listeners listen for event classes");
    if (!receiver) return;
    Class* target = receiver;
    RemoveListener(typeid(C), ListenerIdentity::Of<C>(target, Method));
  }

  template <class TEvent, class TClass, class TArgument, class TReceiver, class TMethod>
  void AddTyped(TReceiver* receiver, TMethod method) {
    using C = EventClass<TEvent, TArgument>;
    if (!receiver) return;  // nothing to call: ignored
    Listener listener = Prepared<C, TClass, TArgument>(receiver, method);
    static_assert(sizeof(TMethod) <= sizeof(listener.method), "a method pointer fits its slot");
    std::memcpy(listener.method, &method, sizeof(TMethod));
    listener.invoke = [](const Listener& stored, const BaseEvent<>& event) {
      TMethod called;
      std::memcpy(&called, stored.method, sizeof(TMethod));
      (static_cast<TClass*>(stored.receiver)->*called)(static_cast<const C&>(event));
    };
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
