#pragma once

#include "Vantor/Game/Bonuses/Bonus.h"

namespace Vantor::Game::Bonuses {

// While active, the level clock runs at the product of the modifiers of all such bonuses.
class LevelTimeSpeedBonus : public Bonus {
 public:
  // Authored fields: those of Bonus and speedModifier.
  static void Describe(engine::TypeDescription<LevelTimeSpeedBonus>& d);

  float SpeedModifier() const { return _speedModifier; }

 private:
  float _speedModifier = 1.0f;
};

}  // namespace Vantor::Game::Bonuses
