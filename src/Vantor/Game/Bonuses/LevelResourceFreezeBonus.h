#pragma once

#include <vector>

#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Bonuses/LevelResourceFreezeBonusType.h"

namespace Vantor::Game::Resources {
class Resource;
}

namespace Vantor::Game::Bonuses {

// While active, changes of the affected level resources are dropped, as its type says.
class LevelResourceFreezeBonus : public Bonus {
 public:
  // Authored fields: those of Bonus, freezeBonusType and affectedResources.
  static void Describe(engine::TypeDescription<LevelResourceFreezeBonus>& d);

  LevelResourceFreezeBonusType FreezeBonusType() const { return _freezeBonusType; }
  bool IsResourceAffected(const Resources::Resource* resource) const;
  // Whether a change of `count` to an affected resource is dropped.
  bool Blocks(float count) const;

 private:
  LevelResourceFreezeBonusType _freezeBonusType = LevelResourceFreezeBonusType::FreezeAll;
  std::vector<const Resources::Resource*> _affectedResources;
};

}  // namespace Vantor::Game::Bonuses
