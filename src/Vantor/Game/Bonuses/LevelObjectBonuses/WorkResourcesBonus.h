#pragma once

#include "Vantor/Game/Bonuses/LevelObjectBonuses/LevelObjectBonus.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses {

// While active, the goods handed out by work at the affected objects are multiplied by the product
// of the modifiers of all such bonuses.
class WorkResourcesBonus : public LevelObjectBonus {
 public:
  // Authored fields: those of LevelObjectBonus and resourceCountModifier.
  static void Describe(engine::TypeDescription<WorkResourcesBonus>& d);

  float ResourceCountModifier() const { return _resourceCountModifier; }
  void SetResourceCountModifier(float modifier) { _resourceCountModifier = modifier; }

 private:
  float _resourceCountModifier = 1.0f;
};

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses
