#pragma once

#include <cstdint>

namespace Vantor::Game::Bonuses {

enum class BonusType : std::int32_t {
  Continuous = 0,  // ends after its duration
  Endless = 1,     // stays until deactivated
};

}  // namespace Vantor::Game::Bonuses
