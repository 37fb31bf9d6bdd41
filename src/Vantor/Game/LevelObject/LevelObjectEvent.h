#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject {

class LevelObject;

enum class LevelObjectEventType : std::int32_t {
  Enabled = 0,
  Disabled = 1,
  StateChanged = 2,
  AnimationEnd = 3,
};

// A level object was enabled, disabled, changed state or ended an animation.
class LevelObjectEvent : public ::Vantor::Common::Events::BaseEvent<LevelObjectEventType, LevelObject*> {
 public:
  LevelObjectEvent(LevelObjectEventType eventSubtype, LevelObject* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject
