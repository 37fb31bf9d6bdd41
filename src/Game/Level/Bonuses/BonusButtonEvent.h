#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::Bonuses {
class Bonus;
}

namespace Level::Bonuses {

enum class BonusButtonEventType : std::int32_t {
  BonusActivated = 0,
  BonusReady = 1,
  BonusDeactivated = 2,
};

// A bonus button's bonus was activated, became ready again or ran out.
class BonusButtonEvent : public ::Vantor::Common::Events::BaseEvent<BonusButtonEventType, ::Vantor::Game::Bonuses::Bonus*> {
 public:
  BonusButtonEvent(BonusButtonEventType eventSubtype, ::Vantor::Game::Bonuses::Bonus* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Level::Bonuses
