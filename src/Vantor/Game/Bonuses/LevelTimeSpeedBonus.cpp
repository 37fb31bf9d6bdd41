/*
 * Describes and registers the bonus whose speedModifier Level::OnFrame multiplies into each clock
 * step; the default of 1 changes nothing.
 */
#include "Vantor/Game/Bonuses/LevelTimeSpeedBonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses {

void LevelTimeSpeedBonus::Describe(engine::TypeDescription<LevelTimeSpeedBonus>& d) {
  d.Base<Bonus>();
  d.Field("speedModifier", &LevelTimeSpeedBonus::_speedModifier);
}

}  // namespace Vantor::Game::Bonuses

ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::LevelTimeSpeedBonus, "LevelTimeSpeedBonus")
