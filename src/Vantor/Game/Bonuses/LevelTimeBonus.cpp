/*
 * Describes and registers the bonus whose bonusTime Level::AddBonus subtracts from the level clock
 * at once, without storing the bonus.
 */
#include "Vantor/Game/Bonuses/LevelTimeBonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses {

void LevelTimeBonus::Describe(engine::TypeDescription<LevelTimeBonus>& d) {
  d.Base<Bonus>();
  d.Field("bonusTime", &LevelTimeBonus::_bonusTime);
}

}  // namespace Vantor::Game::Bonuses

ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::LevelTimeBonus, "LevelTimeBonus")
