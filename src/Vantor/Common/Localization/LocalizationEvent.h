#pragma once

#include <cstdint>
#include <cstddef>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Common::Localization {

enum class LocalizationEventType : std::int32_t {
  StringsLoaded = 0,
  ImageLoaded = 1,
};

// The strings or an image of the current language were loaded.
class LocalizationEvent : public ::Vantor::Common::Events::BaseEvent<LocalizationEventType, std::nullptr_t> {
 public:
  explicit LocalizationEvent(LocalizationEventType eventSubtype) : BaseEvent(eventSubtype) {}
};

}  // namespace Vantor::Common::Localization
