#pragma once

#include <cstdint>

namespace Vantor::Game::Level {

// Something the level's pointer pass can find under the pointer: a level object (priority 1) or
// the background (priority 0). The highest priority wins; a negative one is never chosen.
class IOnLevelMouseHandler {
 public:
  virtual ~IOnLevelMouseHandler() = default;
  virtual std::int32_t GetMouseHandlerPriority() const = 0;
};

}  // namespace Vantor::Game::Level
