#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Level {

enum class NoResourceEventType : std::int32_t {
  NO_RESOURCE = 0,
  STOP_BLINK = 1,
};

// A resource the player lacks should blink, or stop blinking.
class NoResourceEvent : public ::Vantor::Common::Events::BaseEvent<NoResourceEventType, ::Vantor::Game::Resources::Resource*> {
 public:
  NoResourceEvent(NoResourceEventType eventSubtype, ::Vantor::Game::Resources::Resource* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Level
