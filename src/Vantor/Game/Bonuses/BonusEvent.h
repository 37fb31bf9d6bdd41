#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::Bonuses {

class Bonus;

enum class BonusEventType : std::int32_t {
  Activated = 0,
  Deactivated = 1,
};

// A bonus was activated or ran out.
class BonusEvent : public ::Vantor::Common::Events::BaseEvent<BonusEventType, Bonus*> {
 public:
  BonusEvent(BonusEventType eventSubtype, Bonus* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::Bonuses
