#pragma once

#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/SpeedBonus.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

// While active, multiplies the speed of the affected workers.
class WorkerSpeedBonus : public SpeedBonus {
 public:
  // Authored fields: those of SpeedBonus.
  static void Describe(engine::TypeDescription<WorkerSpeedBonus>& d);
};

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed
