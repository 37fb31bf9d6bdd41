#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Level::Tutorial {

enum class TutorialEventType : std::int32_t {
  Show = 0,
  Hide = 1,
};

// A tutorial step was shown or hidden; the target is the step's number.
class TutorialEvent : public ::Vantor::Common::Events::BaseEvent<TutorialEventType, std::int32_t> {
 public:
  TutorialEvent(TutorialEventType eventSubtype, std::int32_t target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Level::Tutorial
