#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::Level {

class IOnLevelMouseHandler;

enum class LevelMouseEventType : std::int32_t {
  MouseOver = 0,
  MouseOut = 1,
  MouseDown = 2,
  MouseUp = 3,
};

// The level's pointer pass: the pointer entered, left, pressed or released a level-mouse handler.
class LevelMouseEvent : public ::Vantor::Common::Events::BaseEvent<LevelMouseEventType, IOnLevelMouseHandler*> {
 public:
  LevelMouseEvent(LevelMouseEventType eventSubtype, IOnLevelMouseHandler* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::Level
