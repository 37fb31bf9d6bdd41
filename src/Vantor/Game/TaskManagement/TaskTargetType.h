#pragma once

#include <cstdint>

namespace Vantor::Game::TaskManagement {

// How a task's work target is found.
enum class TaskTargetType : std::int32_t {
  TaskInitiator = 0,        // the object the task was ordered on
  LevelObjectWithTags = 1,  // a level object found by the task's target tags
  PreviousTaskTarget = 2,   // resolved like TaskInitiator
};

}  // namespace Vantor::Game::TaskManagement
