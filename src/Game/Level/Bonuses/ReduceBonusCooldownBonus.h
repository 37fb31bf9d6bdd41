#pragma once

#include "Vantor/Game/Bonuses/Bonus.h"

namespace Level::Bonuses {

// A bonus whose activation makes every other bonus button of the bar ready again (the bar's
// controller does that when it hears of the activation).
class ReduceBonusCooldownBonus : public ::Vantor::Game::Bonuses::Bonus {
 public:
  // Authored fields: those of Bonus.
  static void Describe(engine::TypeDescription<ReduceBonusCooldownBonus>& d);
};

}  // namespace Level::Bonuses
