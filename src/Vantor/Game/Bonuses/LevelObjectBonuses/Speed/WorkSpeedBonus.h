#pragma once

#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/SpeedBonus.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

// While active, multiplies the work speed at the affected objects.
class WorkSpeedBonus : public SpeedBonus {
 public:
  // Authored fields: those of SpeedBonus.
  static void Describe(engine::TypeDescription<WorkSpeedBonus>& d);
};

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed
