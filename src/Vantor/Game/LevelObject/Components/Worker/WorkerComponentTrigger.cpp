/*
 * Decides which worker events a trigger counts, and lets a freshly started handler count a
 * situation that arose before it was listening. MakeHandler ties a handler to a level object and
 * its worker. Start schedules one check for the end of the frame, which calls the trigger's
 * EventFitsConditions with a null event; real events go through the same method with the event
 * set.
 */
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentTrigger.h"

#include <algorithm>

#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentTriggerHandler.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Worker {

void WorkerComponentTrigger::Describe(engine::TypeDescription<WorkerComponentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
  d.Optional("possibleTasks", &WorkerComponentTrigger::_possibleTasks);
}

bool WorkerComponentTrigger::EventFitsConditions(const WorkerComponentEvent* event, const Handler& handler) const {
  if (event) {
    const WorkerComponent* worker = event->Target();
    if (!worker) return false;
    // An empty list accepts every task. Filtering also works for TaskComplete and TaskCancelled,
    // because the worker releases its task only after those events are delivered.
    if (!_possibleTasks.empty()) {
      const TaskManagement::TaskInQueue* task = worker->CurrentTask();
      if (!task || std::find(_possibleTasks.begin(), _possibleTasks.end(), task->GetTask()) == _possibleTasks.end()) {
        return false;
      }
    }
    return TriggerWithLevelObject::EventFitsConditions(event, handler);
  }
  // The start check, without an event.
  const auto* bound = dynamic_cast<const WorkerComponentTriggerHandler*>(&handler);
  const WorkerComponent* target = bound ? bound->Target() : nullptr;
  if (!target) return false;
  // Holding or lacking a task can be read from the worker at any time. TaskStarted and
  // TaskComplete are moments that leave nothing to read here, so they count through events alone.
  switch (EventType()) {
    case WorkerComponentEventType::TaskRecieved:
      return target->CurrentTask() != nullptr;
    case WorkerComponentEventType::TaskCancelled:
      return target->CurrentTask() == nullptr;
    default:
      return false;
  }
}

Vantor::Game::LevelObject::LevelObject* WorkerComponentTrigger::GetEventLevelObject(const WorkerComponentEvent* event) const {
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

std::unique_ptr<::Vantor::Common::Triggers::ITriggerHandler> WorkerComponentTrigger::MakeHandler(
    Vantor::Game::LevelObject::LevelObject* levelObject) const {
  return std::make_unique<WorkerComponentTriggerHandler>(NeededCount(), EventType(), this, levelObject);
}

WorkerComponentTriggerHandler::WorkerComponentTriggerHandler(int neededCount, WorkerComponentEventType eventType,
                                                             const WorkerComponentTrigger* trigger,
                                                             Vantor::Game::LevelObject::LevelObject* levelObject)
    : TriggerWithLevelObjectHandler(neededCount, eventType, trigger, levelObject) {
  // Without a level object or a worker on it the target stays empty, and the start check fails.
  if (levelObject) _target = levelObject->GetSceneObject().GetComponent<WorkerComponent>();
}

// The pending routine uses this handler when it resumes, so it must be stopped before the handler
// goes.
WorkerComponentTriggerHandler::~WorkerComponentTriggerHandler() { StopCheck(); }

void WorkerComponentTriggerHandler::Start() {
  TriggerWithLevelObjectHandler::Start();
  // A second Start in the same frame replaces the pending check; otherwise both would run and
  // could count twice.
  StopCheck();
  if (auto* owner = TargetLevelObject()) _checkCoroutine = owner->StartRoutine(CheckAtEndOfFrame());
}

void WorkerComponentTriggerHandler::Stop() {
  TriggerWithLevelObjectHandler::Stop();
  StopCheck();
}

void WorkerComponentTriggerHandler::StopCheck() {
  if (!_checkCoroutine) return;
  if (auto* owner = TargetLevelObject()) owner->StopRoutine(_checkCoroutine);
  // Cleared even when the level object is gone and there is nothing left to stop the routine on.
  _checkCoroutine = {};
}

engine::Routine WorkerComponentTriggerHandler::CheckAtEndOfFrame() {
  co_await engine::EndOfFrame();
  // Cleared before counting, so a Stop reached from IncreaseCount does not try to stop the routine
  // that is running.
  _checkCoroutine = {};
  if (GetTrigger()->EventFitsConditions(nullptr, *this)) IncreaseCount();
}

}  // namespace Vantor::Game::LevelObject::Components::Worker

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Worker::WorkerComponentEventType, "WorkerComponentEventType",
                     {{"TaskRecieved", Vantor::Game::LevelObject::Components::Worker::WorkerComponentEventType::TaskRecieved},
                      {"TaskStarted", Vantor::Game::LevelObject::Components::Worker::WorkerComponentEventType::TaskStarted},
                      {"TaskComplete", Vantor::Game::LevelObject::Components::Worker::WorkerComponentEventType::TaskComplete},
                      {"TaskCancelled", Vantor::Game::LevelObject::Components::Worker::WorkerComponentEventType::TaskCancelled}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::Worker::WorkerComponentTrigger, "WorkerComponentTrigger")
