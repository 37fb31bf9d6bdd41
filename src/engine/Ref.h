#pragma once

#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

// A weak handle to an engine object: it tests false once the object is destroyed. Any reference that
// may outlive the current call is held this way.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly, as a pointer would
  Ref(T* object) { Reset(object); }  // NOLINT
  Ref(T& object) { Reset(&object); }  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT
    Reset(other.Get());
  }

  void Reset(T* object = nullptr) {
    _object = object;
    if (object) {
      _token = static_cast<const Object*>(object)->Token();
    } else {
      _token.reset();
    }
  }

  // The object, or nullptr once it is gone.
  T* Get() const {
    if (!_object) return nullptr;
    auto token = _token.lock();
    if (!token || *token == nullptr) return nullptr;
    return _object;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  // Two handles are equal when they name the same live object; all dead handles equal none.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  T* _object = nullptr;
  std::weak_ptr<Object*> _token;
};

}  // namespace engine
