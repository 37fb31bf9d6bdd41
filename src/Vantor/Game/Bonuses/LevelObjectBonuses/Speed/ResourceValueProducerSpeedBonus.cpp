/*
 * Makes this bonus available to content as an asset type of its own, described by the fields of
 * SpeedBonus and adding nothing to them.
 */
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/ResourceValueProducerSpeedBonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

void ResourceValueProducerSpeedBonus::Describe(engine::TypeDescription<ResourceValueProducerSpeedBonus>& d) { d.Base<SpeedBonus>(); }

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed

ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::LevelObjectBonuses::Speed::ResourceValueProducerSpeedBonus, "ResourceValueProducerSpeedBonus")
