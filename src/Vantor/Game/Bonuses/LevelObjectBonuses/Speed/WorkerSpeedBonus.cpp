/*
 * Registers WorkerSpeedBonus as an asset of its own type, which is what tells it from the other
 * speed bonuses: the fields are equal.
 */
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/WorkerSpeedBonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

void WorkerSpeedBonus::Describe(engine::TypeDescription<WorkerSpeedBonus>& d) { d.Base<SpeedBonus>(); }

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed

ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::LevelObjectBonuses::Speed::WorkerSpeedBonus, "WorkerSpeedBonus")
