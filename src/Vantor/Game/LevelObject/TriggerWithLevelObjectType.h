#pragma once

#include <cstdint>

namespace Vantor::Game::LevelObject {

// Which level objects a level-object trigger counts events of.
enum class TriggerWithLevelObjectType : std::int32_t {
  Any = 0,
  TriggerOwner = 1,         // the level object whose state transition holds the trigger
  LevelObjectWithTags = 2,  // objects sharing at least one tag with the trigger's
};

}  // namespace Vantor::Game::LevelObject
