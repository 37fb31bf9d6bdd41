#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// Counts changes to the shape of the scenes: a component attached or asked to go, an object asked
// to go or torn down, a Transform given another parent. A cache of lookups over the hierarchy (the
// component of a kind on an object, an object's parent's component) keeps the stamp it was filled
// at and still holds while the stamp is the same. It never returns to an earlier value.
class HierarchyStamp {
 public:
  static std::uint64_t Current() { return _stamp.load(std::memory_order_relaxed); }
  static void Bump() { _stamp.fetch_add(1, std::memory_order_relaxed); }

 private:
  static std::atomic<std::uint64_t> _stamp;
};

}  // namespace engine
