#pragma once

#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/SpeedBonus.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

// While active, multiplies the production speed of the affected resource producers.
class ResourceValueProducerSpeedBonus : public SpeedBonus {
 public:
  // Authored fields: those of SpeedBonus.
  static void Describe(engine::TypeDescription<ResourceValueProducerSpeedBonus>& d);
};

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed
