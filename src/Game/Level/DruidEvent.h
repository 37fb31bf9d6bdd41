#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level {

enum class DruidEventType : std::int32_t {
  Processing = 0,
  Update = 1,
  Fire = 2,
};

// The druid of a level started processing, advanced, or fired.
class DruidEvent : public ::Vantor::Common::Events::BaseEvent<DruidEventType, ::Vantor::Game::LevelObject::LevelObject*> {
 public:
  DruidEvent(DruidEventType eventSubtype, ::Vantor::Game::LevelObject::LevelObject* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Level
