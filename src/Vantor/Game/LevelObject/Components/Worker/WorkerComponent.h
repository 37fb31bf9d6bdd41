#pragma once

#include <memory>
#include <string>

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentState.h"
#include "Vantor/Game/Resources/ResourceValue.h"

namespace Vantor::Game::Bonuses {
class BonusEvent;
}
namespace Vantor::Game::NavGraph {
class IEdgePositionMap;
}
namespace Vantor::Game::Resources {
class WorkerResource;
}
namespace Vantor::Game::TaskManagement {
class TaskInQueue;
}
namespace Vantor::Game::LevelObject::Components::Runner {
class RunnerComponent;
class RunnerComponentEvent;
}  // namespace Vantor::Game::LevelObject::Components::Runner

namespace Vantor::Game::LevelObject::Components::Worker {

// Makes a unit a worker the task manager can send to a work site. While it has a component state
// it is registered with the task manager and counted as one unit of its state's worker kind; it
// holds one task at a time, announces the task's steps (received, started on arrival, complete,
// cancelled) and carries the speed bonus the work it joins runs at. Walking is the runner's: the
// runner's arrival in a Task state is the start of the task.
class WorkerComponent : public BaseComponent<WorkerComponentState, WorkerComponentStateType> {
 public:
  // Authored fields: those of BaseComponent and animatorSpeedBonusParameter.
  static void Describe(engine::TypeDescription<WorkerComponent>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  // A current Active state, no task, and no runner or an empty backpack.
  bool IsFree() const;
  // The worker kind of the current component state (none without one).
  const Resources::WorkerResource* WorkerResource() const;
  // Takes the task and heads for the work point, unless a task is held already.
  void StartTask(const std::shared_ptr<TaskManagement::TaskInQueue>& newTask, const NavGraph::IEdgePositionMap* taskWaypoint);
  void CompleteTask();
  void CancelTask();
  // Hands the values to the runner's backpack; dropped without a runner.
  void AddResourceValuesToBackpack(const std::vector<Resources::ResourceValue>* resourceValues);

  // The work point chosen for the current task; none once its owner is gone.
  const NavGraph::IEdgePositionMap* TaskWaypoint() const;
  TaskManagement::TaskInQueue* CurrentTask() const { return _currentTask.get(); }
  float ResultSpeedBonus() const { return _resultSpeedBonus; }
  Runner::RunnerComponent* RunnerComponent() const;

 protected:
  void ActivateCurrentState() override;
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override;

 private:
  void OnBonusEvent(const Bonuses::BonusEvent& event);
  void OnRunnerComponentEvent(const Runner::RunnerComponentEvent& event);
  void RefreshResultSpeedBonus();
  void DropTask(int eventSubtype);

  std::string _animatorSpeedBonusParameter;
  float _resultSpeedBonus = 1.0f;
  const NavGraph::IEdgePositionMap* _taskWaypoint = nullptr;
  engine::Ref<const engine::Component> _taskWaypointOwner;
  bool _taskWaypointOwned = false;
  engine::Ref<Runner::RunnerComponent> _runnerComponent;
  std::shared_ptr<TaskManagement::TaskInQueue> _currentTask;
};

}  // namespace Vantor::Game::LevelObject::Components::Worker
