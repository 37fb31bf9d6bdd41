#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level {

enum class StartGameButtonEventType : std::int32_t {
  ClickToStart = 0,
};

// The player clicked the click-to-start window. Its target is declared as a level object and stays empty.
class StartGameButtonEvent : public ::Vantor::Common::Events::BaseEvent<StartGameButtonEventType, ::Vantor::Game::LevelObject::LevelObject*> {
 public:
  explicit StartGameButtonEvent(StartGameButtonEventType eventSubtype) : BaseEvent(eventSubtype) {}
};

}  // namespace Level
