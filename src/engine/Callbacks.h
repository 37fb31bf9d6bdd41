#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A static callback list: Add returns a key that Remove takes back; Raise calls every callback in
// the order they were added (on a copy, so a callback may add or remove others). Raising an empty
// list does nothing.
template <class... Args>
class Callbacks {
 public:
  using Callback = std::function<void(Args...)>;

  int Add(Callback callback) {
    const int key = ++_lastKey;
    _entries.push_back({key, std::move(callback)});
    return key;
  }
  void Remove(int key) {
    std::erase_if(_entries, [key](const Entry& entry) { return entry.key == key; });
  }
  bool Empty() const { return _entries.empty(); }
  int Count() const { return static_cast<int>(_entries.size()); }
  void Raise(Args... args) const {
    const std::vector<Entry> snapshot = _entries;
    for (const Entry& entry : snapshot) {
      if (entry.callback) entry.callback(args...);
    }
  }
  void Clear() { _entries.clear(); }

 private:
  struct Entry {
    int key;
    Callback callback;
  };
  std::vector<Entry> _entries;
  int _lastKey = 0;
};

}  // namespace engine
