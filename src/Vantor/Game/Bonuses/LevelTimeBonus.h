#pragma once

#include "Vantor/Game/Bonuses/Bonus.h"

namespace Vantor::Game::Bonuses {

// Turns the level clock back by BonusTime (not below 0); the level does not keep it as active.
class LevelTimeBonus : public Bonus {
 public:
  // Authored fields: those of Bonus and bonusTime.
  static void Describe(engine::TypeDescription<LevelTimeBonus>& d);

  float BonusTime() const { return _bonusTime; }

 private:
  float _bonusTime = 0.0f;
};

}  // namespace Vantor::Game::Bonuses
