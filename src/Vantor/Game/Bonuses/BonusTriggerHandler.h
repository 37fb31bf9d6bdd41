#pragma once

#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"

namespace Vantor::Game::Bonuses {

// Counts the bonus events that a BonusTrigger accepts; the plain handler, needing nothing more.
using BonusTriggerHandler = Common::Triggers::TriggerHandler<BonusEvent, BonusEventType, Bonus>;

}  // namespace Vantor::Game::Bonuses
