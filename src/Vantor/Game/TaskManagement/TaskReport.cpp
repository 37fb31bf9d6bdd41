/*
 * Registers a section of the run report during static initialization. When the section is written,
 * it walks the task manager's queue and then its registered workers, turning each into a JSON
 * entry. Tasks name their workers by the same scene-object id that the worker entries carry, so
 * the two lists can be joined.
 */
#include "Vantor/Game/TaskManagement/TaskReport.h"

#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/RunReport.h"
#include "engine/SceneObject.h"

namespace Vantor::Game::TaskManagement {
namespace {
// An absent or destroyed object becomes JSON null, so the key stays in the entry.
nlohmann::json IdOf(const LevelObject::LevelObject* object) {
  return object ? nlohmann::json(object->GetSceneObject().InstanceId()) : nlohmann::json(nullptr);
}
}  // namespace

void TaskReport::Write(engine::World&, nlohmann::json& report) {
  TaskManager* manager = TaskManager::ExistingInstance();
  if (!manager) return;
  nlohmann::json tasks = nlohmann::json::array();
  for (const auto& queued : manager->TasksQueue()) {
    nlohmann::json workers = nlohmann::json::array();
    for (const auto& worker : queued->Workers()) {
      // Destroyed workers are left out, so this list can be shorter than Workers().
      if (const auto* alive = worker.Get()) workers.push_back(alive->GetSceneObject().InstanceId());
    }
    // WorkerCosts loses an entry with each assignment: a task that needs 3 workers and has been
    // given 1 reports 2 open places.
    tasks.push_back({{"task", queued->GetTask() ? queued->GetTask()->Id() : std::string()},
                     {"initiator", IdOf(queued->Initiator())},
                     {"target", IdOf(queued->Target())},
                     {"workers", workers},
                     {"openWorkerPlaces", queued->WorkerCosts().size()}});
  }
  report["tasks"] = tasks;
  nlohmann::json workers = nlohmann::json::array();
  for (const auto* worker : manager->TaskWorkers()) {
    const auto* task = worker->CurrentTask();
    workers.push_back({{"id", worker->GetSceneObject().InstanceId()},
                       {"state", worker->LevelObject() ? worker->LevelObject()->CurrentStateName() : std::string()},
                       {"task", task && task->GetTask() ? nlohmann::json(task->GetTask()->Id()) : nlohmann::json(nullptr)}});
  }
  report["workers"] = workers;
}

namespace {
// The constant exists for the side effect of its initializer, which adds the section without a
// call from elsewhere. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kReportSectionAdded = [] {
  engine::RunReport::AddSection("tasks", &TaskReport::Write);
  return true;
}();
}  // namespace

}  // namespace Vantor::Game::TaskManagement
