#include "Vantor/Core/Events/EventHandlerBehaviour.h"

#include <utility>

namespace Vantor::Core::Events {

EventHandlerBehaviour::EventHandlerBehaviour() { AddClearListener([] {}); }

int EventHandlerBehaviour::AddClearListener(Callback callback) {
  int key = ++_nextKey;
  _clearListeners.push_back({key, std::move(callback)});
  return key;
}

void EventHandlerBehaviour::RemoveClearListener(int key) {
  std::erase_if(_clearListeners, [key](const Entry& entry) { return entry.key == key; });
}

void EventHandlerBehaviour::OnDestroyed() {
  // A callback may add or remove others; those listed when the teardown began all run.
  auto callbacks = std::move(_clearListeners);
  _clearListeners.clear();
  for (const Entry& entry : callbacks) {
    if (entry.callback) entry.callback();
  }
}

}  // namespace Vantor::Core::Events
