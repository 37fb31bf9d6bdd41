#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"

namespace Vantor::Core::Events {

// Ties listeners to a scene object: callbacks added here run, in order, when the object is destroyed,
// and the list is emptied. The list starts with one callback that does nothing.
class EventHandlerBehaviour : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  EventHandlerBehaviour();

  // Returns the key that takes the callback out again.
  int AddClearListener(Callback callback);
  void RemoveClearListener(int key);
  int ClearListenersCount() const { return static_cast<int>(_clearListeners.size()); }

  void OnDestroyed() override;

 private:
  struct Entry {
    int key;
    Callback callback;
  };
  std::vector<Entry> _clearListeners;
  int _nextKey = 0;
};

}  // namespace Vantor::Core::Events
