#pragma once

#include <vector>

#include "Game/Level/Bonuses/BonusButtonEvent.h"
#include "Game/Level/Bonuses/BonusButtonTriggerHandler.h"
#include "Vantor/Common/Triggers/Trigger.h"

namespace Level::Bonuses {

// Counts what bonus buttons report (activated, ready, ran out) for the listed bonuses, or for any
// bonus when the list is empty. Its handler is the plain one.
class BonusButtonTrigger
    : public ::Vantor::Common::Triggers::Trigger<BonusButtonEvent, BonusButtonEventType, ::Vantor::Game::Bonuses::Bonus> {
 public:
  // Authored fields: those of Trigger, possibleBonuses.
  static void Describe(engine::TypeDescription<BonusButtonTrigger>& d);

  bool EventFitsConditions(const BonusButtonEvent* event, const Handler& handler) const override;

 private:
  std::vector<const ::Vantor::Game::Bonuses::Bonus*> _possibleBonuses;
};

}  // namespace Level::Bonuses
