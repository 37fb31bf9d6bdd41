#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponentState.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}
namespace Vantor::Game::Bonuses {
class BonusEvent;
}
namespace Vantor::Game::NavGraph {
class IEdgePositionMap;
class NavGraph;
class NavGraphPoint;
}  // namespace Vantor::Game::NavGraph
namespace Vantor::Game::TaskManagement {
class TaskInQueue;
class TaskInQueueEvent;
}  // namespace Vantor::Game::TaskManagement
namespace Vantor::Game::LevelObject::Components::Worker {
class WorkerComponent;
class WorkerComponentEvent;
}  // namespace Vantor::Game::LevelObject::Components::Worker

namespace Vantor::Game::LevelObject::Components::Work {

// The nearest free work point and its path distance; no map (and the largest float) when none is
// reachable.
struct WorkpointInfo {
  const NavGraph::IEdgePositionMap* workpoint = nullptr;
  float distance = 0.0f;
};

// Makes a level object a work site. It offers its work points (navigation points on the object or
// its children), tells which free one is nearest to a worker, decides when enough workers have
// arrived, runs the work from progress 0 to 1 over the state's work time in steps of 0.1 s of game
// time, hands each arrived worker its share of goods, announces progress and completion, and
// reports the finished task to the task manager.
class WorkComponent : public BaseComponent<WorkComponentState, WorkStateType> {
 public:
  // Authored fields: those of BaseComponent, animatorProgressParameter,
  // animatorSpeedBonusParameter, workPoints.
  static void Describe(engine::TypeDescription<WorkComponent>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  WorkpointInfo GetNearestFreeWaypointWithDistance(const NavGraph::IEdgePositionMap& fromEdges, bool allowBlocked = false);
  // The same search over free work points already listed, in the order FillWorkPoints gives them
  // (for callers that weigh several starts against one site's points).
  static WorkpointInfo NearestOfWaypoints(NavGraph::NavGraph& graph, const NavGraph::IEdgePositionMap& fromEdges,
                                          std::span<NavGraph::NavGraphPoint* const> freePoints, bool allowBlocked);
  void OccupeWorkpoint(const WorkpointInfo& workpointInfo, const Worker::WorkerComponent& worker);
  void DisoccupeWorkpoint(int workerId);
  // The first work point; none on an object without work points.
  NavGraph::NavGraphPoint* GetWorkpoint() const;
  // The authored work points, or every active navigation point on the object and its active children.
  std::vector<NavGraph::NavGraphPoint*> WorkPoints() const;
  // The same, into `points` (cleared first), for callers that ask often.
  void FillWorkPoints(std::vector<NavGraph::NavGraphPoint*>& points) const;
  void StopWork();
  // The goods the work hands out in the component state listing that level-object state.
  const std::vector<const Resources::ResourceValue*>* GetResourcesForWorker(const std::string& levelObjectStateName);
  bool HasResorcesForWorker() const;
  // Has no effect.
  void OccupyWorkpoint(const NavGraph::IEdgePositionMap& taskWaypoint);

  float WorkProgress = 0.0f;
  bool WorkStarted() const { return _workStarted; }
  float WorkTime() const;
  WorkStateType CurrentStateType() const;
  TaskManagement::TaskInQueue* CurrentTask() const { return _currentTask.get(); }
  void SetCurrentTask(std::shared_ptr<TaskManagement::TaskInQueue> task) { _currentTask = std::move(task); }
  float CurrentWorkSpeed() const;
  float ResultSpeedBonus() const { return _resultSpeedBonus; }
  int ArrivedWorkersCount() const { return static_cast<int>(_workersStarted.size()); }

 protected:
  void ActivateCurrentState() override;
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override;

 private:
  void OnTaskInQueueEvent(const TaskManagement::TaskInQueueEvent& event);
  void OnWorkerComponentEvent(const Worker::WorkerComponentEvent& event);
  void OnBonusEvent(const Bonuses::BonusEvent& event);
  void CheckWorkCanBeStarted();
  void StartWork();
  engine::Routine PerformWork();
  void FinishWork();
  void RefreshResultSpeedBonus();
  void UpdateProgressParameter() const;
  void StopListening();

  std::string _animatorProgressParameter;
  std::string _animatorSpeedBonusParameter;
  std::vector<engine::Ref<NavGraph::NavGraphPoint>> _workPoints;
  // The work points of the call in progress: the searches below ask for them once per worker.
  std::vector<NavGraph::NavGraphPoint*> _pointsScratch;
  bool _workStarted = false;
  std::vector<engine::Ref<Worker::WorkerComponent>> _workersStarted;
  engine::RoutineHandle _workCoroutine;
  float _resultSpeedBonus = 1.0f;
  engine::Ref<engine::Animator> _animator;
  float _lastStepTime = 0.0f;
  std::shared_ptr<TaskManagement::TaskInQueue> _workStartedWithTask;
  std::shared_ptr<TaskManagement::TaskInQueue> _currentTask;
  bool _listening = false;
};

}  // namespace Vantor::Game::LevelObject::Components::Work
