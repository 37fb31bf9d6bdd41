#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Level::Dialogs {

enum class DialogEventType : std::int32_t {
  Show = 0,
  Hide = 1,
};

// A dialog was shown or hidden; the target is the dialog's number.
class DialogEvent : public ::Vantor::Common::Events::BaseEvent<DialogEventType, std::int32_t> {
 public:
  DialogEvent(DialogEventType eventSubtype, std::int32_t target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Level::Dialogs
