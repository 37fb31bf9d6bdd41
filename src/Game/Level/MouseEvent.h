#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level {

enum class MouseEventType : std::int32_t {
  Eated = 0,
};

// A mouse of a level ate goods (Eated): the target is the mouse's level object.
class MouseEvent : public ::Vantor::Common::Events::BaseEvent<MouseEventType, ::Vantor::Game::LevelObject::LevelObject*> {
 public:
  MouseEvent(MouseEventType eventSubtype, ::Vantor::Game::LevelObject::LevelObject* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Level
