/*
 * Decides whether a change to a level resource is dropped: one test asks whether the resource is
 * listed, the other whether the sign of the change is frozen. Level::ModifyResourceCount drops a
 * change when a single bonus says yes to both.
 */
#include "Vantor/Game/Bonuses/LevelResourceFreezeBonus.h"

#include <algorithm>

#include "Vantor/Game/Resources/Resource.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses {

void LevelResourceFreezeBonus::Describe(engine::TypeDescription<LevelResourceFreezeBonus>& d) {
  d.Base<Bonus>();
  d.Field("freezeBonusType", &LevelResourceFreezeBonus::_freezeBonusType);
  d.Field("affectedResources", &LevelResourceFreezeBonus::_affectedResources);
}

// Compares pointers, so the very same Resource object has to be listed; an empty list affects
// nothing.
bool LevelResourceFreezeBonus::IsResourceAffected(const Resources::Resource* resource) const {
  return std::find(_affectedResources.begin(), _affectedResources.end(), resource) != _affectedResources.end();
}

bool LevelResourceFreezeBonus::Blocks(float count) const {
  switch (_freezeBonusType) {
    case LevelResourceFreezeBonusType::FreezeAll:
      return true;
    // The comparison is strict: -2 is blocked here and +2 below, while 0 passes both.
    case LevelResourceFreezeBonusType::FreezeDecrease:
      return count < 0.0f;
    case LevelResourceFreezeBonusType::FreezeIncrease:
      return count > 0.0f;
  }
  return false;
}

}  // namespace Vantor::Game::Bonuses

ENGINE_REGISTER_ENUM(Vantor::Game::Bonuses::LevelResourceFreezeBonusType, "LevelResourceFreezeBonusType",
                     {{"FreezeIncrease", Vantor::Game::Bonuses::LevelResourceFreezeBonusType::FreezeIncrease},
                      {"FreezeDecrease", Vantor::Game::Bonuses::LevelResourceFreezeBonusType::FreezeDecrease},
                      {"FreezeAll", Vantor::Game::Bonuses::LevelResourceFreezeBonusType::FreezeAll}})
ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::LevelResourceFreezeBonus, "LevelResourceFreezeBonus")
