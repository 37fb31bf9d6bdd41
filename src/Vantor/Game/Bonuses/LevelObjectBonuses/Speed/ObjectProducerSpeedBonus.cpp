/*
 * Registers this bonus as an asset type that content can name; its authored fields are taken over
 * from SpeedBonus, with none of its own.
 */
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/ObjectProducerSpeedBonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed {

void ObjectProducerSpeedBonus::Describe(engine::TypeDescription<ObjectProducerSpeedBonus>& d) { d.Base<SpeedBonus>(); }

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses::Speed

ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::LevelObjectBonuses::Speed::ObjectProducerSpeedBonus, "ObjectProducerSpeedBonus")
