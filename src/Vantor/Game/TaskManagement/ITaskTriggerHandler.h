#pragma once

namespace Vantor::Game::TaskManagement {

class Task;

// What a level object asks of the handler of a task trigger: whether that trigger counts a task.
// A level object uses it to tell which state a task leads to (LevelObject::GetStateNameAfterTask).
class ITaskTriggerHandler {
 public:
  virtual ~ITaskTriggerHandler() = default;
  virtual bool ContainsTask(const Task* task) const = 0;
};

}  // namespace Vantor::Game::TaskManagement
