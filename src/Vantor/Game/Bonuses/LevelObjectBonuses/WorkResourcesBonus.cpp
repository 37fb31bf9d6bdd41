/*
 * Describes and registers a level object bonus with one field of its own, resourceCountModifier,
 * whose default of 1 leaves a product of modifiers unchanged.
 */
#include "Vantor/Game/Bonuses/LevelObjectBonuses/WorkResourcesBonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses {

void WorkResourcesBonus::Describe(engine::TypeDescription<WorkResourcesBonus>& d) {
  d.Base<LevelObjectBonus>();
  d.Field("resourceCountModifier", &WorkResourcesBonus::_resourceCountModifier);
}

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses

ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::LevelObjectBonuses::WorkResourcesBonus, "WorkResourcesBonus")
