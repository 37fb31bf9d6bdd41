#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace GameCursor {

class CursorButton;

enum class CursorButtonEventType : std::int32_t {
  MouseOver = 0,
  MouseOut = 1,
};

// The pointer entered or left a cursor button.
class CursorButtonEvent : public ::Vantor::Common::Events::BaseEvent<CursorButtonEventType, CursorButton*> {
 public:
  CursorButtonEvent(CursorButtonEventType eventSubtype, CursorButton* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace GameCursor
