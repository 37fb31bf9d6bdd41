#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"

namespace Vantor::Game::LevelObject::Components::BonusActivator {

enum class BonusActivatorComponentStateType : std::int32_t {
  OnlyActivate = 0,
  DeactivateWithComponent = 1,
};

// The bonuses a level object switches on in these states; DeactivateWithComponent ends them when
// the object leaves the state, OnlyActivate lets them run to their own end.
class BonusActivatorComponentState : public BaseComponentState<BonusActivatorComponentStateType> {
 public:
  // Authored fields: those of BaseComponentState, bonuses.
  static void Describe(engine::TypeDescription<BonusActivatorComponentState>& d);

  const std::vector<Bonuses::Bonus*>& Bonuses() const { return _bonuses; }

 private:
  std::vector<Bonuses::Bonus*> _bonuses;
};

}  // namespace Vantor::Game::LevelObject::Components::BonusActivator
