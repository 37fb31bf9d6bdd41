/*
 * Decides which bonus button events a trigger takes, and registers the trigger and its event
 * subtypes by name. The filter looks only at the event's target bonus; subtype and count play no
 * part in it.
 */
#include "Game/Level/Bonuses/BonusButtonTrigger.h"

#include <algorithm>

#include "Game/Level/Bonuses/BonusButtonTriggerHandler.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "engine/content/Registration.h"

namespace Level::Bonuses {

void BonusButtonTrigger::Describe(engine::TypeDescription<BonusButtonTrigger>& d) {
  d.Base<Trigger>();
  d.Optional("possibleBonuses", &BonusButtonTrigger::_possibleBonuses);
}

// A null event never fits. With an empty list any other event fits, whatever its target; otherwise
// the target must be one of the listed pointers, compared by address.
bool BonusButtonTrigger::EventFitsConditions(const BonusButtonEvent* event, const Handler&) const {
  if (!event) return false;
  return _possibleBonuses.empty() ||
         std::find(_possibleBonuses.begin(), _possibleBonuses.end(), event->Target()) != _possibleBonuses.end();
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_ENUM(Level::Bonuses::BonusButtonEventType, "BonusButtonEventType",
                     {{"BonusActivated", Level::Bonuses::BonusButtonEventType::BonusActivated},
                      {"BonusReady", Level::Bonuses::BonusButtonEventType::BonusReady},
                      {"BonusDeactivated", Level::Bonuses::BonusButtonEventType::BonusDeactivated}})
ENGINE_REGISTER_ASSET(Level::Bonuses::BonusButtonTrigger, "BonusButtonTrigger")
