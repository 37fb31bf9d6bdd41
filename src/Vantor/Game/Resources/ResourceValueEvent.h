#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::Resources {

class ResourceValue;

enum class ResourceValueEventType : std::int32_t {
  ResourceValueChanged = 0,
  ResourceLimitChanged = 1,
};

// The amount or the limit of a resource record changed (the level's record of that resource).
class ResourceValueEvent : public ::Vantor::Common::Events::BaseEvent<ResourceValueEventType, ResourceValue*> {
 public:
  ResourceValueEvent(ResourceValueEventType eventSubtype, ResourceValue* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::Resources
