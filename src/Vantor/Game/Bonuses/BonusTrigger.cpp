/*
 * Filters bonus events for the trigger machinery: EventFitsConditions takes the bonus out of the
 * event and asks ContainsBonus, and the handler plays no part in the answer.
 */
#include "Vantor/Game/Bonuses/BonusTrigger.h"

#include <algorithm>

#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Bonuses/BonusTriggerHandler.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses {

void BonusTrigger::Describe(engine::TypeDescription<BonusTrigger>& d) {
  d.Base<Trigger>();
  d.Optional("possibleBonuses", &BonusTrigger::_possibleBonuses);
}

bool BonusTrigger::ContainsBonus(const Bonus* bonus) const {
  // Bonuses are compared by address, so an entry matches that very asset record and not another
  // one with equal fields.
  return _possibleBonuses.empty() ||
         std::find(_possibleBonuses.begin(), _possibleBonuses.end(), bonus) != _possibleBonuses.end();
}

bool BonusTrigger::EventFitsConditions(const BonusEvent* event, const Handler&) const {
  // A null event is refused before its target is read.
  return event && ContainsBonus(event->Target());
}

}  // namespace Vantor::Game::Bonuses

ENGINE_REGISTER_ENUM(Vantor::Game::Bonuses::BonusEventType, "BonusEventType",
                     {{"Activated", Vantor::Game::Bonuses::BonusEventType::Activated},
                      {"Deactivated", Vantor::Game::Bonuses::BonusEventType::Deactivated}})
ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::BonusTrigger, "BonusTrigger")
