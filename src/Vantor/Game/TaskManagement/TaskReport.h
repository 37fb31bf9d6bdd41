#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace Vantor::Game::TaskManagement {

// The task loop in the headless run report: tasks ({task, initiator, target, workers,
// openWorkerPlaces} per queued task, oldest first: the task's asset id, the scene-object ids of
// initiator, target and assigned workers, and the worker places still open) and workers ({id,
// state, task} per registered worker: its scene-object id, its level object's state and its current
// task's id or null). Nothing is written when no task manager runs.
class TaskReport {
 public:
  static void Write(engine::World& world, nlohmann::json& report);
};

}  // namespace Vantor::Game::TaskManagement
