#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::Level {

class LevelCondition;

enum class LevelConditionEventType : std::int32_t {
  Update = 1,
  Complete = 2,
  CancelComplete = 3,
};

// A level condition advanced, completed or fell back from completion.
class LevelConditionEvent : public ::Vantor::Common::Events::BaseEvent<LevelConditionEventType, LevelCondition*> {
 public:
  LevelConditionEvent(LevelConditionEventType eventSubtype, LevelCondition* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::Level
