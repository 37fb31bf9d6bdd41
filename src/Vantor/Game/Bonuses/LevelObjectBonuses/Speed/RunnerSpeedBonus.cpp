/*
 * Registers RunnerSpeedBonus as an asset under its own name; it adds no fields, so its description
 * only passes on that of SpeedBonus.
 */
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/RunnerSpeedBonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

void RunnerSpeedBonus::Describe(engine::TypeDescription<RunnerSpeedBonus>& d) { d.Base<SpeedBonus>(); }

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed

ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::LevelObjectBonuses::Speed::RunnerSpeedBonus, "RunnerSpeedBonus")
