#pragma once

#include <limits>

#include "Vantor/Game/Resources/ResourceValue.h"

namespace Vantor::Game::Resources {

// A resource amount with the most the level may hold.
class LimitedResourceValue : public ResourceValue {
 public:
  // No limit at all: the largest 32-bit signed value.
  static constexpr int Unlimited = std::numeric_limits<int>::max();

  LimitedResourceValue() = default;
  LimitedResourceValue(const Resources::Resource* resource, float count, int resourceLimit)
      : ResourceValue(resource, count), _resourceLimit(resourceLimit) {}

  // Authored fields: those of ResourceValue and resourceLimit (unlimited when left out).
  static void Describe(engine::TypeDescription<LimitedResourceValue>& d);

  int ResourceLimit() const { return _resourceLimit; }
  void SetResourceLimit(int resourceLimit) { _resourceLimit = resourceLimit; }

 private:
  int _resourceLimit = Unlimited;
};

}  // namespace Vantor::Game::Resources
