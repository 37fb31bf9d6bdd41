#pragma once

#include <vector>

#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/AffectedLevelObject.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses {

// The base of bonuses that affect chosen level objects.
class LevelObjectBonus : public Bonus {
 public:
  // Authored fields: those of Bonus and affectedLevelObjects.
  static void Describe(engine::TypeDescription<LevelObjectBonus>& d);

  // Any entry affects the object.
  bool IsLevelObjectAffected(const LevelObject::LevelObject* levelObject) const;

  void SetAffectedLevelObjects(std::vector<AffectedLevelObject> affected) { _affectedLevelObjects = std::move(affected); }

 protected:
  LevelObjectBonus() = default;

 private:
  std::vector<AffectedLevelObject> _affectedLevelObjects;
};

// The product, starting from 1, of `modifier` over the active bonuses of kind T that affect the object.
template <class T, class TLevel, class TModifier>
float ProductOfAffecting(const TLevel& level, const LevelObject::LevelObject* levelObject, TModifier modifier) {
  float product = 1.0f;
  for (const T* bonus : level.template GetBonuses<T>()) {
    if (bonus->IsLevelObjectAffected(levelObject)) product *= (bonus->*modifier)();
  }
  return product;
}

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses
