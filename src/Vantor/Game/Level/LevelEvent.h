#pragma once

#include <cstdint>
#include <cstddef>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::Level {

enum class LevelEventType : std::int32_t {
  LevelStarted = 0,
  LevelPaused = 1,
  LevelUnpaused = 2,
  LevelComplete = 3,
  LevelFailed = 4,
};

// The running level started, paused, went on again, was won or was lost.
class LevelEvent : public ::Vantor::Common::Events::BaseEvent<LevelEventType, std::nullptr_t> {
 public:
  explicit LevelEvent(LevelEventType eventSubtype) : BaseEvent(eventSubtype) {}
};

}  // namespace Vantor::Game::Level
