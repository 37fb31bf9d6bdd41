#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/TriggeredStateTransition.h"

namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Vantor::Game::LevelObject {

// One named state of one level object: the animation it plays, the tasks offered on the object in
// it and the transitions that lead out of it.
class LevelObjectState {
 public:
  LevelObjectState() = default;
  explicit LevelObjectState(std::string name) : _name(std::move(name)) {}

  // Authored fields: name (required), animatorStateName, randomizeAnimatorStartTime,
  // stateTransitions, tasks.
  static void Describe(engine::TypeDescription<LevelObjectState>& d);

  const std::string& Name() const { return _name; }
  const std::string& AnimatorStateName() const { return _animatorStateName; }
  bool RandomizeAnimatorStartTime() const { return _randomizeAnimatorStartTime; }
  std::vector<TriggeredStateTransition>& StateTransitions() { return _stateTransitions; }
  const std::vector<TriggeredStateTransition>& StateTransitions() const { return _stateTransitions; }
  const std::vector<TaskManagement::Task*>& Tasks() const { return _tasks; }

  // True activates every transition, in order; false stops them.
  void SetActive(bool active);
  bool HasTransition(const TriggeredStateTransition* transition) const;

  // For code that builds states itself (tests, tools).
  void AddTransition(TriggeredStateTransition transition) { _stateTransitions.push_back(std::move(transition)); }
  void SetAnimatorStateName(std::string name) { _animatorStateName = std::move(name); }
  void SetTasks(std::vector<TaskManagement::Task*> tasks) { _tasks = std::move(tasks); }

 private:
  std::string _name;
  std::string _animatorStateName;
  bool _randomizeAnimatorStartTime = false;
  std::vector<TriggeredStateTransition> _stateTransitions;
  std::vector<TaskManagement::Task*> _tasks;
};

}  // namespace Vantor::Game::LevelObject
