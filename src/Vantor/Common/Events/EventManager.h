#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Vantor/Common/Events/BaseEvent.h"
#include "Vantor/Common/Events/IEventManager.h"
#include "Vantor/Common/Events/ListenerIdentity.h"
#include "Vantor/Utils/Singleton/ApplicationSingleton.h"

namespace Vantor::Common::Events {

// The application-wide event bus, reached through EventManager::Instance().
//
// Delivery is synchronous and depth-first: an event is taken out of the queue before its listeners
// run, so an event dispatched from inside a listener is delivered at once, before the remaining
// listeners of the outer one. Each event goes to the listeners of its exact runtime class, in
// registration order, as the chain stood when the event was taken: a listener added meanwhile waits
// for the next event, one removed meanwhile still gets this one. A listener that throws stops the
// delivery of that event; the error goes to the caller of DispatchEvent and the queue is empty.
//
// A listener of one subtype is passed by, in its place, by events of the others.
//
// Registering one listener twice delivers twice; each removal takes out the latest registration still
// in place, so as many removals as registrations leave none. Listeners of destroyed engine objects are
// skipped and dropped.
class EventManager final : public Utils::Singleton::ApplicationSingleton<EventManager>, public IEventManager {
 public:
  void Init() override;
  // Defined here so that a sender's dispatch, through Instance() of this final class, is inlined:
  // the event's class is then known where it is sent, and one listener costs little more than a
  // call through a function pointer.
  void DispatchEvent(const BaseEvent<>& event) override {
    // The queue of events awaiting delivery never holds more than the one just dispatched: an event
    // is taken out before its listeners run, so one dispatched from inside a listener finds it
    // empty and is delivered at once (depth-first). Delivery therefore starts right here.
    const std::type_info& eventClass = typeid(event);
    // A class nobody listens for has the empty chain: the event is dropped.
    Chain* current = nullptr;
    if (&eventClass == _lastClass) [[likely]] {
      current = _lastChain;
    } else {
      current = FindChain(eventClass);
    }
    // The chain as it stands now is delivered; changes made meanwhile go to a copy.
    Chain& chain = *current;
    ++chain.deliveries;
    struct DeliveryEnd {
      EventManager& bus;
      Chain& chain;
      ~DeliveryEnd() { bus.EndDelivery(chain); }
    } end{*this, chain};
    const std::int64_t subtype = event.SubtypeKey();
    for (const Listener& listener : chain.listeners) {
      if (listener.ReceiverGone()) {
        DropGoneListener(listener);
        continue;
      }
      if (listener.Takes(subtype)) listener.Call(event);
    }
  }

  // How many registrations are in place for that event class (for diagnostics).
  std::size_t ListenerCount(std::type_index eventClass) const;

 protected:
  void AddListener(std::type_index eventClass, Listener listener) override;
  void RemoveListener(std::type_index eventClass, const ListenerIdentity& identity) override;

 private:
  // The listeners of one event class. A chain being delivered is not changed: a change then makes
  // a new chain for the class, and the old one goes once its last delivery is over.
  struct Chain {
    std::vector<Listener> listeners;
    std::size_t deliveries = 0;
    bool retired = false;
  };
  using Slot = std::unique_ptr<Chain>;
  // The chain of a class, ready to be changed.
  Chain& Writable(Slot& slot);
  void RemoveFromChain(std::type_index eventClass, std::uint64_t serial);
  void DropGoneListener(const Listener& listener);
  // The chain of an event class, the empty chain when the class was never registered; remembered
  // as the last class's.
  Chain* FindChain(const std::type_info& eventClass);
  // Ends one delivery of a chain; a retired chain goes with its last. Every dispatch ends one, and
  // nearly always of a chain still in place: that case costs no call.
  void EndDelivery(Chain& chain) {
    if (--chain.deliveries == 0 && chain.retired) ForgetRetired(chain);
  }
  void ForgetRetired(Chain& chain);

  // Per listener identity, the registrations made for it, latest last.
  std::unordered_map<ListenerIdentity, std::vector<std::uint64_t>, ListenerIdentity::Hasher> _actions;
  std::unordered_map<std::type_index, Slot> _delegates;
  // Dispatch looks classes up by their type_info object first: cheaper than hashing the class name,
  // and cheaper still for the class dispatched last, whose chain is kept at hand (forgotten whenever
  // a chain is made or replaced). Slots of _delegates stay where they are, as classes are never
  // taken out of it.
  std::unordered_map<const std::type_info*, Slot*> _chainsByTypeInfo;
  const std::type_info* _lastClass = nullptr;
  Chain* _lastChain = nullptr;
  // Chains replaced while they were being delivered.
  std::vector<Slot> _retired;
  // The chain of classes without listeners: never changed, never retired.
  Chain _noListeners;
  std::uint64_t _nextSerial = 0;
};

}  // namespace Vantor::Common::Events
