#pragma once

#include <cstdint>

namespace Vantor::Game::LevelObject::Components::Common::Areas {

// Which side of its areas an area component acts on.
enum class AbstractAreaComponentStateType : std::int32_t {
  AllObjectsInArea = 0,
  AllObjectsOutsideArea = 1,
  AllObjects = 2,
};

}  // namespace Vantor::Game::LevelObject::Components::Common::Areas
