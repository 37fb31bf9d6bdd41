#pragma once

#include <unordered_map>

#include "engine/Object.h"

namespace engine {

// Pairs each object and component of an original tree with its copy, so that references inside the
// copied tree point to the copy's counterparts and references outside it stay as they are.
class CopyContext {
 public:
  void Map(const Object& original, Object& copy) { _copies[&original] = &copy; }

  template <class T>
  T* Remap(T* original) const {
    if (!original) return nullptr;
    auto it = _copies.find(static_cast<const Object*>(original));
    if (it == _copies.end()) return original;
    return dynamic_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> _copies;
};

}  // namespace engine
