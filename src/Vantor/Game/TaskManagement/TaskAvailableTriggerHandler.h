#pragma once

#include <vector>

#include "Vantor/Common/Triggers/ITriggerHandler.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
class LevelObjectEvent;
}  // namespace Vantor::Game::LevelObject
namespace Vantor::Game::NavGraph {
class NavGraphEvent;
}
namespace Vantor::Game::Resources {
class ResourceValueEvent;
}

namespace Vantor::Game::TaskManagement {

class TaskAvailableTrigger;

// The handler of a TaskAvailableTrigger: on every resource change, state change and obstacle change
// of a started level it asks its trigger, and completes when the task is possible. It does not look
// at the level's own events: a task possible when the level starts completes it at the next such
// event after the start.
class TaskAvailableTriggerHandler : public Common::Triggers::ITriggerHandler {
 public:
  explicit TaskAvailableTriggerHandler(const TaskAvailableTrigger* trigger) : _taskAvailableTrigger(trigger) {}
  ~TaskAvailableTriggerHandler() override;
  TaskAvailableTriggerHandler(const TaskAvailableTriggerHandler&) = delete;
  TaskAvailableTriggerHandler& operator=(const TaskAvailableTriggerHandler&) = delete;

  int NeededCount() const override { return 1; }
  bool IsComplete() const override { return _isComplete; }
  int CurrentCount() const override { return 0; }
  void Start() override;
  void Stop() override;

 private:
  void Check();
  void OnResourceValueEvent(const Resources::ResourceValueEvent& event);
  void OnLevelObjectEvent(const LevelObject::LevelObjectEvent& event);
  void OnNavGraphEvent(const NavGraph::NavGraphEvent& event);

  bool _isComplete = false;
  const TaskAvailableTrigger* _taskAvailableTrigger;
  std::vector<LevelObject::LevelObject*> _levelObjects;
};

}  // namespace Vantor::Game::TaskManagement
