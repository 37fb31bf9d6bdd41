#pragma once

#include <functional>
#include <utility>

#include "Vantor/Common/Events/EventManager.h"

namespace Vantor::Common::Events {

// One receiver's registration for one event class, taken once and given back once: a component
// calls Listen when it starts and Stop when it goes, and neither registers nor removes twice
// however often it gets there. Stop after the bus itself is gone (at shutdown) only forgets.
template <class TEvent>
class EventSubscription {
 public:
  template <class TReceiver>
  void Listen(TReceiver* receiver, void (TReceiver::*method)(const TEvent&)) {
    if (_stop) return;
    EventManager::Instance()->AddEventListener<TEvent>(receiver, method);
    _stop = [receiver, method] {
      if (auto* bus = EventManager::ExistingInstance()) bus->template RemoveEventListener<TEvent>(receiver, method);
    };
  }

  void Stop() {
    if (!_stop) return;
    auto stop = std::move(_stop);
    _stop = nullptr;
    stop();
  }

  bool Listening() const { return static_cast<bool>(_stop); }

 private:
  std::function<void()> _stop;
};

}  // namespace Vantor::Common::Events
