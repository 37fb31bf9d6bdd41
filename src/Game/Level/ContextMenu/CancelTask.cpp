/*
 * Handles a collider entering the zone: it searches the scene's work sites for tasks the entering
 * worker is on, cancels them through the task manager, and then sets the worker's state. The
 * public fields reflect the latest entry and are not updated when the zone's own state changes in
 * between.
 */
#include "Game/Level/ContextMenu/CancelTask.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "engine/physics/Collider2D.h"

namespace Level::ContextMenu {

using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponent;
using ::Vantor::Game::LevelObject::Components::Worker::WorkerComponent;
using ::Vantor::Game::TaskManagement::TaskInQueue;
using ::Vantor::Game::TaskManagement::TaskManager;

void CancelTask::Describe(engine::TypeDescription<CancelTask>& d) { d.Optional("disabledState", &CancelTask::disabledState); }

void CancelTask::OnTriggerEnter(engine::Collider2D& other) {
  const auto* own = GetSceneObject().GetComponent<LevelObject>();
  // A zone without a level object of its own cannot be disabled this way. This early return leaves
  // levelObject at the previous entry.
  if (own && own->CurrentStateName() == disabledState) {
    isActive = false;
    return;
  }
  isActive = true;
  auto* entering = other.GetSceneObject().GetComponent<LevelObject>();
  levelObject = engine::Ref<LevelObject>(entering);
  auto* worker = other.GetSceneObject().GetComponent<WorkerComponent>();
  if (!entering || !worker || entering->CurrentStateName() == RunToBaseState) return;
  const TaskInQueue* workerTask = worker->CurrentTask();
  // Collected first: cancelling releases the sites and changes what they hold.
  std::vector<std::shared_ptr<TaskInQueue>> toCancel;
  for (WorkComponent* site : GetSceneObject().GetWorld().FindObjectsOfType<WorkComponent>()) {
    TaskInQueue* current = site->CurrentTask();
    if (!current) continue;
    // The second test also finds a task that lists the worker although the worker's own current
    // task is a different one or none.
    if ((workerTask && current == workerTask) || current->HasWorker(worker)) {
      // The shared pointer keeps the task alive while others are cancelled. A task held by two
      // sites is entered once.
      const auto held = current->shared_from_this();
      if (std::find(toCancel.begin(), toCancel.end(), held) == toCancel.end()) toCancel.push_back(held);
    }
  }
  if (TaskManager* manager = TaskManager::ExistingInstance()) {
    for (const auto& task : toCancel) {
      // Asked again right before each call, since an earlier cancellation may have changed the
      // queue.
      if (manager->IsQueued(*task)) manager->CancelTask(*task);
    }
  }
  // Set last, after the cancellations, and also when there was no task to cancel.
  entering->SetCurrentStateName(CanceledState);
}

}  // namespace Level::ContextMenu

ENGINE_REGISTER_COMPONENT(Level::ContextMenu::CancelTask, "CancelTask")
