#pragma once

#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/SpeedBonus.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

// While active, multiplies the walking speed of the affected runners.
class RunnerSpeedBonus : public SpeedBonus {
 public:
  // Authored fields: those of SpeedBonus.
  static void Describe(engine::TypeDescription<RunnerSpeedBonus>& d);
};

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed
