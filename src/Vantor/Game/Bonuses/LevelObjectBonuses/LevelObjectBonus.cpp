/*
 * Adds a list of affected level objects to the bonus fields and tests an object against it,
 * stopping at the first entry that matches.
 */
#include "Vantor/Game/Bonuses/LevelObjectBonuses/LevelObjectBonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses {

void LevelObjectBonus::Describe(engine::TypeDescription<LevelObjectBonus>& d) {
  d.Base<Bonus>();
  d.Optional("affectedLevelObjects", &LevelObjectBonus::_affectedLevelObjects);
}

bool LevelObjectBonus::IsLevelObjectAffected(const LevelObject::LevelObject* levelObject) const {
  for (const AffectedLevelObject& entry : _affectedLevelObjects) {
    if (entry.IsLevelObjectAffected(levelObject)) return true;
  }
  // An empty list ends here too, so such a bonus affects nothing.
  return false;
}

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses
