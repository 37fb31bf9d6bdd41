#pragma once

#include <cstdint>

namespace Vantor::Game::Bonuses {

enum class LevelResourceFreezeBonusType : std::int32_t {
  FreezeIncrease = 0,  // increases are dropped
  FreezeDecrease = 1,  // decreases are dropped
  FreezeAll = 2,       // every change is dropped, changes of 0 included
};

}  // namespace Vantor::Game::Bonuses
