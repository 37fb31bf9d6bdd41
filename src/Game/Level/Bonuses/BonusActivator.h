#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::Bonuses {
class Bonus;
}
namespace Vantor::Game::Resources {
class Resource;
}

namespace Level::Bonuses {

// Registers the upgrade bonuses the player has bought when the level opens: a persistent resource
// counts the upgrade's level n, and the n-th bonus of its list is added to the level's bonuses
// (registered, not activated). A stored level below 0 or past the list is ignored with a log line.
class BonusActivator : public engine::Behaviour {
 public:
  struct BonusByResource {
    // Authored fields: resource, bonuses.
    static void Describe(engine::TypeDescription<BonusByResource>& d);

    const ::Vantor::Game::Resources::Resource* Resource = nullptr;
    std::vector<::Vantor::Game::Bonuses::Bonus*> Bonuses;
  };

  // Authored fields: bonusByResources.
  static void Describe(engine::TypeDescription<BonusActivator>& d);

  void OnCreated() override;

 private:
  std::vector<BonusByResource> _bonusByResources;
};

}  // namespace Level::Bonuses
