#pragma once

// The assignment rule written the plain way, as a reference for the task manager's: for one queued
// task, a path search from every free worker that can fill one of its places to every free work
// point of its target; the strictly nearest worker wins, so of equal distances the one registered
// first. It only looks; it assigns nothing.

#include <cstddef>

#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/Resources/WorkerResource.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/SceneObject.h"

namespace taskstest {

struct PerPairChoice {
  Vantor::Game::LevelObject::Components::Worker::WorkerComponent* worker = nullptr;
  Vantor::Game::LevelObject::Components::Work::WorkpointInfo point;
  std::size_t place = 0;
  int tiedWorkers = 0;  // how many reachable workers had the winning distance
};

inline PerPairChoice PerPairNearestWorker(const Vantor::Game::TaskManagement::TaskManager& manager,
                                          const Vantor::Game::TaskManagement::TaskInQueue& task) {
  using Vantor::Game::LevelObject::Components::Work::WorkComponent;
  PerPairChoice choice;
  if (!task.Target()) return choice;
  auto* site = task.Target()->GetSceneObject().GetComponent<WorkComponent>();
  if (!site) return choice;
  for (auto* worker : manager.TaskWorkers()) {
    if (!worker->IsFree()) continue;
    const auto& places = task.WorkerCosts();
    for (std::size_t place = 0; place < places.size(); ++place) {
      const auto* kind = worker->WorkerResource();
      const auto* needed = dynamic_cast<const Vantor::Game::Resources::WorkerResource*>(places[place].Resource());
      if (!kind || !needed || !kind->CanActAS(needed)) continue;
      const auto* agent = worker->GetSceneObject().GetComponent<Vantor::Game::NavGraph::NavGraphAgent>();
      if (!agent) continue;
      const auto point = site->GetNearestFreeWaypointWithDistance(*agent, false);
      if (!point.workpoint) continue;
      if (!choice.worker || point.distance < choice.point.distance) {
        choice.worker = worker;
        choice.point = point;
        choice.place = place;
        choice.tiedWorkers = 1;
      } else if (point.distance == choice.point.distance) {
        ++choice.tiedWorkers;
      }
      break;
    }
  }
  return choice;
}

}  // namespace taskstest
