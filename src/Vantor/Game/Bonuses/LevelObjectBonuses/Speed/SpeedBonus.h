#pragma once

#include "Vantor/Game/Bonuses/LevelObjectBonuses/LevelObjectBonus.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

// The base of the bonuses that speed up something the affected objects do.
class SpeedBonus : public LevelObjectBonus {
 public:
  // Authored fields: those of LevelObjectBonus and speedModifier.
  static void Describe(engine::TypeDescription<SpeedBonus>& d);

  float SpeedModifier() const { return _speedModifier; }
  void SetSpeedModifier(float speedModifier) { _speedModifier = speedModifier; }

 protected:
  SpeedBonus() = default;

 private:
  float _speedModifier = 1.0f;
};

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed
