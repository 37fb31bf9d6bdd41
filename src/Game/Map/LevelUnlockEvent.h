#pragma once

#include <cstdint>
#include <string>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Map {

enum class LevelUnlockEventType : std::int32_t {
  Unlocked = 0,
};

// The world map unlocked a level. Its target is declared as a string and stays empty.
class LevelUnlockEvent : public ::Vantor::Common::Events::BaseEvent<LevelUnlockEventType, std::string> {
 public:
  explicit LevelUnlockEvent(LevelUnlockEventType eventSubtype) : BaseEvent(eventSubtype) {}
};

}  // namespace Map
