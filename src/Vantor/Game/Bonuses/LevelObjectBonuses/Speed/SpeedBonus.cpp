/*
 * Describes speedModifier once for the derived speed bonuses; SpeedBonus has a protected
 * constructor and is not registered as an asset.
 */
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/SpeedBonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

void SpeedBonus::Describe(engine::TypeDescription<SpeedBonus>& d) {
  d.Base<LevelObjectBonus>();
  d.Field("speedModifier", &SpeedBonus::_speedModifier);
}

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed
