#pragma once

#include "Game/Meta/Set.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::Bonuses {
class Bonus;
}

namespace Meta {

// One set's bonuses, earned by wearing three, four and five of its items.
class EquipSet {
 public:
  // Authored fields: equipSet, threeItems, fourItems, fiveItems.
  static void Describe(engine::TypeDescription<EquipSet>& d);

  Meta::Set Set() const { return equipSet; }
  ::Vantor::Game::Bonuses::Bonus* ThreeItems() const { return threeItems; }
  ::Vantor::Game::Bonuses::Bonus* FourItems() const { return fourItems; }
  ::Vantor::Game::Bonuses::Bonus* FiveItems() const { return fiveItems; }

  Meta::Set equipSet = Meta::Set::Empty;
  ::Vantor::Game::Bonuses::Bonus* threeItems = nullptr;
  ::Vantor::Game::Bonuses::Bonus* fourItems = nullptr;
  ::Vantor::Game::Bonuses::Bonus* fiveItems = nullptr;
};

}  // namespace Meta
