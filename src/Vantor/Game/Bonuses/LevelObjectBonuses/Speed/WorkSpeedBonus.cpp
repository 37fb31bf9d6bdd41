/*
 * Registers WorkSpeedBonus as an asset; its description holds only the SpeedBonus part, so
 * speedModifier is its one field beyond LevelObjectBonus.
 */
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/WorkSpeedBonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

void WorkSpeedBonus::Describe(engine::TypeDescription<WorkSpeedBonus>& d) { d.Base<SpeedBonus>(); }

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed

ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::LevelObjectBonuses::Speed::WorkSpeedBonus, "WorkSpeedBonus")
