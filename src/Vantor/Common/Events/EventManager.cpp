/*
 * Keeps the listener chains of the event bus and finds the one for a dispatched class. Each
 * registration has a serial, held both in the class's chain and under the listener's identity, so
 * adding and removing must change the two together. Changes to a chain go through Writable, which
 * leaves a chain in delivery untouched and puts a copy in its place.
 */
#include "Vantor/Common/Events/EventManager.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Vantor::Common::Events {

// The cached pointers lead into _delegates and so are dropped with it. Not to be called from a
// listener, as the chain being delivered would be destroyed. Serials go on counting.
void EventManager::Init() {
  _actions.clear();
  _delegates.clear();
  _chainsByTypeInfo.clear();
  _lastClass = nullptr;
  _lastChain = nullptr;
  _retired.clear();
}

EventManager::Chain& EventManager::Writable(Slot& slot) {
  // The chain kept at hand for the last class may be the one replaced below.
  _lastClass = nullptr;
  _lastChain = nullptr;
  if (!slot) {
    slot = std::make_unique<Chain>();
  } else if (slot->deliveries > 0) {
    // The delivery goes on with the chain as it stood; the class gets a copy to change.
    auto copy = std::make_unique<Chain>();
    // Only the listeners are copied: the new chain has no deliveries, so further changes during
    // this delivery are made in it directly.
    copy->listeners = slot->listeners;
    slot->retired = true;
    // Moving the pointer leaves the chain at its address, so the running delivery's reference
    // holds until EndDelivery lets it go.
    _retired.push_back(std::move(slot));
    slot = std::move(copy);
  }
  return *slot;
}

void EventManager::ForgetRetired(Chain& chain) {
  std::erase_if(_retired, [&chain](const Slot& retired) { return retired.get() == &chain; });
}

void EventManager::AddListener(std::type_index eventClass, Listener listener) {
  listener.serial = ++_nextSerial;
  _actions[listener.identity].push_back(listener.serial);
  Writable(_delegates[eventClass]).listeners.push_back(std::move(listener));
}

void EventManager::RemoveListener(std::type_index eventClass, const ListenerIdentity& identity) {
  if (_delegates.find(eventClass) == _delegates.end()) return;
  auto registrations = _actions.find(identity);
  if (registrations == _actions.end()) return;
  // An identity's list is erased once empty, so there is a last entry here. With serials 4 and 9,
  // 9 goes and 4 stays.
  std::uint64_t latest = registrations->second.back();
  registrations->second.pop_back();
  if (registrations->second.empty()) _actions.erase(registrations);
  RemoveFromChain(eventClass, latest);
}

void EventManager::RemoveFromChain(std::type_index eventClass, std::uint64_t serial) {
  auto entry = _delegates.find(eventClass);
  if (entry == _delegates.end() || !entry->second) return;
  const std::vector<Listener>& current = entry->second->listeners;
  auto at = std::find_if(current.begin(), current.end(), [serial](const Listener& l) { return l.serial == serial; });
  if (at == current.end()) return;
  // Kept as a number because Writable may swap in a copy, where an iterator into the old chain
  // would be no use; the order is the same in both.
  auto index = at - current.begin();
  std::vector<Listener>& chain = Writable(entry->second).listeners;
  chain.erase(chain.begin() + index);
}

void EventManager::DropGoneListener(const Listener& listener) {
  auto registrations = _actions.find(listener.identity);
  if (registrations != _actions.end()) {
    std::erase(registrations->second, listener.serial);
    if (registrations->second.empty()) _actions.erase(registrations);
  }
  // Called during a delivery, so the chain holding `listener` is not edited and the reference
  // stays good.
  RemoveFromChain(listener.identity.EventClass(), listener.serial);
}

EventManager::Chain* EventManager::FindChain(const std::type_info& eventClass) {
  if (&eventClass == _lastClass) return _lastChain;
  Slot* slot = nullptr;
  auto cached = _chainsByTypeInfo.find(&eventClass);
  if (cached != _chainsByTypeInfo.end()) {
    slot = cached->second;
  } else {
    auto entry = _delegates.find(eventClass);
    if (entry != _delegates.end()) {
      slot = &entry->second;
      // The slot is remembered, not its chain, since Writable may replace the chain.
      _chainsByTypeInfo.emplace(&eventClass, slot);
    }
  }
  // A class registered later makes its chain, which forgets this one.
  _lastClass = &eventClass;
  _lastChain = slot && *slot ? slot->get() : &_noListeners;
  return _lastChain;
}

std::size_t EventManager::ListenerCount(std::type_index eventClass) const {
  auto entry = _delegates.find(eventClass);
  return entry == _delegates.end() || !entry->second ? 0 : entry->second->listeners.size();
}

}  // namespace Vantor::Common::Events
