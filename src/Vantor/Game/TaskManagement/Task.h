#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/TaskManagement/TaskCost.h"
#include "Vantor/Game/TaskManagement/TaskTargetType.h"
#include "Vantor/Utils/Tags/TagCollection.h"
#include "engine/content/Asset.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Vantor::Game::TaskManagement {

// An order the player can give on a level object, shared by every object that offers it: its
// costs, how its work target is found, and the task that follows it.
class Task : public engine::Asset {
 public:
  // Authored fields: taskDescription, taskCostsNew, nextTask, targetType, targetTags,
  // targetPrefabId, targetInstanceId.
  static void Describe(engine::TypeDescription<Task>& d);

  // The localization key of the task's description.
  const std::string& TaskDescription() const { return _taskDescription; }
  const std::vector<TaskCost>& TaskCostsNew() const { return _taskCostsNew; }
  void SetTaskCostsNew(std::vector<TaskCost> costs) { _taskCostsNew = std::move(costs); }
  Task* NextTask() const { return _nextTask; }
  TaskTargetType TargetType() const { return _targetType; }
  const Utils::Tags::TagCollection& TargetTags() const { return _targetTags; }
  int TargetPrefabId() const { return _targetPrefabId; }
  int TargetInstanceId() const { return _targetInstanceId; }
  // For tasks made in code.
  void SetNextTask(Task* nextTask) { _nextTask = nextTask; }
  void SetTarget(TaskTargetType targetType, Utils::Tags::TagCollection targetTags) {
    _targetType = targetType;
    _targetTags = std::move(targetTags);
  }

  // The costs after reductions: each base cost times the product of the cost modifiers of the
  // active cost-reduction bonuses that affect this task, rounded half to even. The list is this
  // task's own scratch list, refilled on every call; its elements are new on every call, so a
  // caller keeping costs copies them before asking again.
  const std::vector<TaskCost>& GetCurrentCosts(const LevelObject::LevelObject* targetLevelObject) const;
  // Every current cost is in stock (a task without costs always is).
  bool IsTaskAvailable(const LevelObject::LevelObject* targetLevelObject) const;

 private:
  std::string _taskDescription;
  std::vector<TaskCost> _taskCostsNew;
  Task* _nextTask = nullptr;
  TaskTargetType _targetType = TaskTargetType::TaskInitiator;
  Utils::Tags::TagCollection _targetTags;
  int _targetPrefabId = 0;
  int _targetInstanceId = 0;
  mutable std::vector<TaskCost> _currentTaskCosts;
};

}  // namespace Vantor::Game::TaskManagement
