#pragma once

#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/SpeedBonus.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

// While active, multiplies the production speed of the affected object producers.
class ObjectProducerSpeedBonus : public SpeedBonus {
 public:
  // Authored fields: those of SpeedBonus.
  static void Describe(engine::TypeDescription<ObjectProducerSpeedBonus>& d);
};

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed
