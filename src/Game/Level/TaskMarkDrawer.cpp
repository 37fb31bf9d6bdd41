/*
 * Keeps one icon over each object whose queued task has not been started, finished or cancelled.
 * Task queue events drive it: queuing takes an icon from the prefab cache, places and colours it,
 * and the other three events hand it back. Level object state changes only repaint icons that have
 * become reachable from the main base. The list of marks is the shared state, and it refers to
 * tasks weakly.
 */
#include "Game/Level/TaskMarkDrawer.h"

#include <algorithm>

#include "Game/Level/HudPlacement.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Utils/Cache/PrefabsCache.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/tween/IColorTarget.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponent;
using ::Vantor::Game::NavGraph::NavGraphPoint;
using ::Vantor::Game::TaskManagement::TaskInQueue;
using ::Vantor::Game::TaskManagement::TaskInQueueEvent;
using ::Vantor::Game::TaskManagement::TaskManagerEventType;
using ::Vantor::Utils::Cache::CachablePrefab;
using ::Vantor::Utils::Cache::PrefabsCache;

void TaskMarkDrawer::Describe(engine::TypeDescription<TaskMarkDrawer>& d) {
  d.Field("checkIcon", &TaskMarkDrawer::_checkIcon);
  d.Optional("checkIconTemplate", &TaskMarkDrawer::_checkIconTemplate);
}

void TaskMarkDrawer::OnCreated() {
  // The first object with the tag serves as the base. With none, the reference stays empty,
  // ReachableFromBase() answers false for each object and no mark turns white.
  const auto bases = GetSceneObject().GetWorld().FindObjectsWithTag("Main Base");
  if (!bases.empty()) _mainBase = bases.front();
  auto* bus = EventManager::Instance();
  bus->AddEventListener<TaskInQueueEvent, &TaskMarkDrawer::OnTaskInQueueEvent>(this);
  bus->AddEventListener<LevelObjectEvent, &TaskMarkDrawer::OnLevelObjectEvent>(this);
  _listening = true;
}

void TaskMarkDrawer::OnDestroyed() { StopListening(); }

void TaskMarkDrawer::StopListening() {
  // The flag makes a second call do nothing, so each listener is removed once.
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TaskInQueueEvent, &TaskMarkDrawer::OnTaskInQueueEvent>(this);
    bus->RemoveEventListener<LevelObjectEvent, &TaskMarkDrawer::OnLevelObjectEvent>(this);
  }
}

engine::SceneObject* TaskMarkDrawer::MarkOf(const TaskInQueue& task) const {
  for (const Mark& entry : _existingMarks) {
    // Tasks are matched by address. An expired entry locks to null, which cannot equal the address
    // of a task passed in.
    if (entry.task.lock().get() == &task) return entry.mark.Get();
  }
  return nullptr;
}

bool TaskMarkDrawer::ReachableFromBase(LevelObject& initiator) const {
  engine::SceneObject* base = _mainBase.Get();
  NavGraphPoint* point = base ? base->GetComponent<NavGraphPoint>() : nullptr;
  // A missing base, or a base without a NavGraphPoint, counts as unreachable.
  return point && HasReachableFreeWorkpoint(initiator, *point);
}

void TaskMarkDrawer::Paint(engine::SceneObject& mark, engine::Color color) {
  if (auto* target = mark.GetComponent<engine::IColorTarget>()) target->SetColor(color);
}

void TaskMarkDrawer::OnTaskInQueueEvent(const TaskInQueueEvent& event) {
  TaskInQueue* task = event.Target();
  if (!task) return;
  switch (event.EventSubtype()) {
    case TaskManagerEventType::TaskQueued:
      AddMark(*task);
      break;
    // Starting a task removes its mark just as finishing or cancelling it does, so a later
    // completion usually finds nothing left to remove.
    case TaskManagerEventType::TaskComplete:
    case TaskManagerEventType::TaskCancelled:
    case TaskManagerEventType::TaskStarted:
      RemoveMark(*task);
      break;
  }
}

void TaskMarkDrawer::AddMark(TaskInQueue& task) {
  LevelObject* initiator = task.Initiator();
  CachablePrefab* icon = _checkIcon.Get();
  auto* cache = PrefabsCache::Instance();
  // The MarkOf() check keeps a task that is queued twice from getting a second mark.
  if (!initiator || !icon || !cache || MarkOf(task)) return;
  engine::SceneObject* mark = cache->GetCachedInstanceForPrefab(icon, &GetSceneObject().GetTransform());
  if (!mark) return;
  engine::Vector3 position = initiator->GetTransform().Position();
  auto* work = initiator->GetSceneObject().GetComponent<WorkComponent>();
  if (NavGraphPoint* point = work ? work->GetWorkpoint() : nullptr) {
    // Only x and y come from the work point; z stays the object's own. A centre at (3, 2) puts the
    // mark at (3, 1.8) once MarkOffset of -0.2 is added.
    const engine::Vector2 center = point->WorldCenter();
    position = {center.x, center.y, position.z};
  }
  position.y += MarkOffset;
  // An object that says where marks go over it places the mark itself.
  const ElementPlacement placement = PlacementOver(initiator->GetSceneObject(), _checkIconTemplate, {});
  if (placement.fromComponent) {
    position = placement.position;
    mark->GetTransform().SetLocalScale(placement.scale);
  }
  mark->GetTransform().SetPosition(position);
  // The template's own colour, unless the object can be reached or its first task be paid.
  if (auto* own = icon->GetSceneObject().GetComponent<engine::IColorTarget>()) Paint(*mark, own->GetColor());
  // Reachable is tested first, so white wins over grey when both would apply.
  if (ReachableFromBase(*initiator)) {
    Paint(*mark, Reachable);
  } else if (const auto* state = initiator->CurrentState(); state && !state->Tasks().empty() && state->Tasks().front() &&
                                                            state->Tasks().front()->IsTaskAvailable(initiator)) {
    Paint(*mark, Unreachable);
  }
  // The weak reference lets a task die while its mark is still listed. RemoveMark() clears such
  // entries later.
  _existingMarks.push_back({task.weak_from_this(), engine::Ref<engine::SceneObject>(mark)});
}

void TaskMarkDrawer::RemoveMark(const TaskInQueue& task) {
  auto* cache = PrefabsCache::ExistingInstance();
  std::erase_if(_existingMarks, [&](const Mark& entry) {
    auto held = entry.task.lock();
    // Entries are dropped for the given task and also for tasks that no longer exist, so one
    // removal sweeps up stale marks too.
    if (held && held.get() != &task) return false;
    engine::SceneObject* mark = entry.mark.Get();
    if (mark && cache) cache->FreeCachedInstance(mark->GetComponent<CachablePrefab>());
    return true;
  });
}

void TaskMarkDrawer::OnLevelObjectEvent(const LevelObjectEvent& event) {
  // A state change may open a path. The loop paints only white, so a mark that is already white
  // stays so until it is removed.
  if (event.EventSubtype() != LevelObjectEventType::StateChanged) return;
  for (const Mark& entry : _existingMarks) {
    auto task = entry.task.lock();
    LevelObject* initiator = task ? task->Initiator() : nullptr;
    engine::SceneObject* mark = entry.mark.Get();
    if (initiator && mark && ReachableFromBase(*initiator)) Paint(*mark, Reachable);
  }
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::TaskMarkDrawer, "TaskMarkDrawer")
