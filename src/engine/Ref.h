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
      const std::shared_ptr<Object*>& token = static_cast<const Object*>(object)->Token();
      _token = token;
      _cell = token.get();
    } else {
      _token.reset();
      _cell = nullptr;
    }
  }

  // The object, or nullptr once it is gone. Everything runs on one thread, so the cell is read
  // while the handle's weak count shows it alive, without taking a share of it: a check costs no
  // atomic write, which matters in loops over many handles every frame.
  T* Get() const {
    if (!_object || _token.expired() || *_cell == nullptr) return nullptr;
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
  Object* const* _cell = nullptr;  // the token's cell; read only while _token has not expired
};

}  // namespace engine
