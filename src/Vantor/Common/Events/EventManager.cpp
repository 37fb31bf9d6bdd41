/*
 * Keeps a chain of listeners per event class and delivers each event to the chain of its exact
 * class. Registrations live in two places that must change together: _delegates holds the chains,
 * and _actions holds the serials of each identity, which tell a removal what to take out. Chains
 * are copied on write, so a delivery can go on over its own snapshot while listeners come and go.
 */
#include "Vantor/Common/Events/EventManager.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Vantor::Common::Events {

void EventManager::Init() {
  _actions.clear();
  _delegates.clear();
  // This cache points into _delegates, so it must be emptied along with it. _nextSerial runs on,
  // so old serials are not given out again.
  _chainsByTypeInfo.clear();
  _eventsStack.clear();
  _eventsHead = 0;
}

EventManager::Chain& EventManager::Writable(std::shared_ptr<Chain>& chain) {
  if (!chain) {
    chain = std::make_shared<Chain>();
  } else if (chain.use_count() > 1) {
    chain = std::make_shared<Chain>(*chain);
  }
  return *chain;
}

void EventManager::AddListener(std::type_index eventClass, Listener listener) {
  listener.serial = ++_nextSerial;
  _actions[listener.identity].push_back(listener.serial);
  // The listener is moved from here, so its identity has to be used before this line.
  Writable(_delegates[eventClass]).push_back(std::move(listener));
}

void EventManager::RemoveListener(std::type_index eventClass, const ListenerIdentity& identity) {
  if (_delegates.find(eventClass) == _delegates.end()) return;
  auto registrations = _actions.find(identity);
  if (registrations == _actions.end()) return;
  std::uint64_t latest = registrations->second.back();
  registrations->second.pop_back();
  if (registrations->second.empty()) _actions.erase(registrations);
  RemoveFromChain(eventClass, latest);
}

void EventManager::RemoveFromChain(std::type_index eventClass, std::uint64_t serial) {
  auto entry = _delegates.find(eventClass);
  if (entry == _delegates.end() || !entry->second) return;
  const Chain& current = *entry->second;
  auto at = std::find_if(current.begin(), current.end(), [serial](const Listener& l) { return l.serial == serial; });
  if (at == current.end()) return;
  // The position is kept as an index because Writable may swap in a copy, where an iterator into
  // the old chain would be useless.
  auto index = at - current.begin();
  Chain& chain = Writable(entry->second);
  chain.erase(chain.begin() + index);
}

void EventManager::DropGoneListener(const Listener& listener) {
  auto registrations = _actions.find(listener.identity);
  if (registrations != _actions.end()) {
    std::erase(registrations->second, listener.serial);
    if (registrations->second.empty()) _actions.erase(registrations);
  }
  RemoveFromChain(listener.identity.EventClass(), listener.serial);
}

std::shared_ptr<EventManager::Chain>* EventManager::FindChain(const std::type_info& eventClass) {
  auto cached = _chainsByTypeInfo.find(&eventClass);
  if (cached != _chainsByTypeInfo.end()) return cached->second;
  auto entry = _delegates.find(eventClass);
  if (entry == _delegates.end()) return nullptr;
  // Only hits are cached, so a class that gets its first listener later is still found.
  _chainsByTypeInfo.emplace(&eventClass, &entry->second);
  return &entry->second;
}

void EventManager::DispatchEvent(const BaseEvent<>& event) {
  std::shared_ptr<Chain>* slot = FindChain(typeid(event));
  if (!slot || !*slot || (*slot)->empty()) return;
  _eventsStack.push_back(&event);
  // A nested dispatch finds the outer event already taken, so its own event counts as the only one
  // and is delivered here.
  if (_eventsStack.size() - _eventsHead != 1) return;
  bool first = true;
  do {
    const BaseEvent<>* current = _eventsStack[_eventsHead++];
    if (_eventsHead == _eventsStack.size()) {
      _eventsStack.clear();
      _eventsHead = 0;
    }
    // Taken right after it was queued, this is the chain found above; an event that waited in the
    // queue looks its chain up now.
    if (!std::exchange(first, false)) slot = FindChain(typeid(*current));
    if (!slot || !*slot) continue;
    // Holding a second reference makes Writable copy, which keeps this loop and the listener
    // passed to DropGoneListener valid.
    std::shared_ptr<const Chain> chain = *slot;
    for (const Listener& listener : *chain) {
      if (listener.ReceiverGone()) {
        DropGoneListener(listener);
        continue;
      }
      listener.call(*current);
    }
  } while (_eventsStack.size() > _eventsHead);
}

std::size_t EventManager::ListenerCount(std::type_index eventClass) const {
  auto entry = _delegates.find(eventClass);
  return entry == _delegates.end() || !entry->second ? 0 : entry->second->size();
}

}  // namespace Vantor::Common::Events
