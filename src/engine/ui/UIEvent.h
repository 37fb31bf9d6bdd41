#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/MethodArgument.h"
#include "engine/ui/PersistentCall.h"

namespace engine {
namespace ui {

// What a control raises (a click, a new value): the authored calls, in order, then the listeners
// added by code. Args is empty or one bool, float or std::string, the value authored calls without
// an argument of their own receive.
template <class... Args>
class UIEvent {
  static_assert(sizeof...(Args) <= 1, "a UI event passes at most one value");

 public:
  using Listener = std::function<void(Args...)>;

  // Returns a number that removes the listener again.
  int AddListener(Listener listener) {
    _listeners.emplace_back(++_lastId, std::move(listener));
    return _lastId;
  }
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
  }
  // The listeners added by code; authored calls stay.
  void RemoveAllListeners() { _listeners.clear(); }
  int ListenerCount() const { return static_cast<int>(_listeners.size()); }

  std::vector<PersistentCall>& Calls() { return _calls; }
  const std::vector<PersistentCall>& Calls() const { return _calls; }

  // A listener that removes itself or adds others during the call changes the next raise only.
  void Invoke(Args... args) const {
    MethodArgument dynamic = ToArgument(args...);
    for (const PersistentCall& call : std::vector<PersistentCall>(_calls)) call.Invoke(dynamic);
    auto listeners = _listeners;
    for (const auto& entry : listeners) entry.second(args...);
  }

  static constexpr ArgumentKind DynamicKind() {
    if constexpr (sizeof...(Args) == 0) {
      return ArgumentKind::None;
    } else {
      return ArgumentKindOf<Args...>();
    }
  }

 private:
  static MethodArgument ToArgument() { return {}; }
  template <class V>
  static MethodArgument ToArgument(const V& value) {
    return MethodArgument::Of(value);
  }

  std::vector<PersistentCall> _calls;
  std::vector<std::pair<int, Listener>> _listeners;
  int _lastId = 0;
};

}  // namespace ui

// In content an event is the list of its authored calls; each is checked against the method
// registry when read, so that a misspelt method is an error naming its place.
template <class... Args>
struct ValueCodec<ui::UIEvent<Args...>> {
  static void Read(const nlohmann::json& json, ui::UIEvent<Args...>& out, const ReadContext& where) {
    const size_t errorsBefore = where.ErrorCount();
    ValueCodec<std::vector<ui::PersistentCall>>::Read(json, out.Calls(), where);
    if (where.ErrorCount() != errorsBefore) return;
    for (size_t i = 0; i < out.Calls().size(); ++i) {
      if (auto problem = out.Calls()[i].Check(ui::UIEvent<Args...>::DynamicKind())) where.At(i).Error(*problem);
    }
  }
  static void Copy(const ui::UIEvent<Args...>& from, ui::UIEvent<Args...>& to, const CopyContext& copies) {
    ValueCodec<std::vector<ui::PersistentCall>>::Copy(from.Calls(), to.Calls(), copies);
  }
  static std::string Kind() { return "list of PersistentCall"; }
};

}  // namespace engine
