#pragma once

#include "Game/Level/Bonuses/BonusButtonEvent.h"
#include "Vantor/Common/Triggers/TriggerHandler.h"

namespace Level::Bonuses {

// The plain handler of a BonusButtonTrigger: the needed count and event subtype come from the trigger.
using BonusButtonTriggerHandler =
    ::Vantor::Common::Triggers::TriggerHandler<BonusButtonEvent, BonusButtonEventType, ::Vantor::Game::Bonuses::Bonus>;

}  // namespace Level::Bonuses
