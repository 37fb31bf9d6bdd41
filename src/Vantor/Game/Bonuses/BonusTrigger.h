#pragma once

#include <vector>

#include "Vantor/Common/Triggers/Trigger.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/BonusTriggerHandler.h"

namespace Vantor::Game::Bonuses {

// Counts activations or ends of the listed bonuses, or of any bonus when the list is empty.
class BonusTrigger : public Common::Triggers::Trigger<BonusEvent, BonusEventType, Bonus> {
 public:
  // Authored fields: those of Trigger, possibleBonuses.
  static void Describe(engine::TypeDescription<BonusTrigger>& d);

  bool ContainsBonus(const Bonus* bonus) const;
  bool EventFitsConditions(const BonusEvent* event, const Handler& handler) const override;

 private:
  std::vector<const Bonus*> _possibleBonuses;
};

}  // namespace Vantor::Game::Bonuses
