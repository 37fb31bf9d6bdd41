#pragma once

#include <cstdint>

namespace Level::Puzzles {

// The four gem holders of the light puzzle, in the order the ray meets them.
enum class LaserGem : std::int32_t {
  First = 0,
  Central = 1,
  Left = 2,
  Right = 3,
};

}  // namespace Level::Puzzles
