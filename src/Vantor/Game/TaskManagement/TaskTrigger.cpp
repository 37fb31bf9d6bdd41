/*
 * Decides which task events a trigger counts: the event's task must be among the chosen ones and
 * the conditions of the base class must hold as well. The level object of an event is read from
 * its queued task. The trigger also creates its handler, which keeps a pointer back to it and
 * passes questions about tasks on to it.
 */
#include "Vantor/Game/TaskManagement/TaskTrigger.h"

#include <algorithm>

#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskTriggerHandler.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::TaskManagement {

void TaskTrigger::Describe(engine::TypeDescription<TaskTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
  d.Optional("possibleTasks", &TaskTrigger::_possibleTasks);
}

// Tasks are compared by address, so two task objects with equal content still differ. With an
// empty list even a null task passes.
bool TaskTrigger::ContainsTask(const Task* task) const {
  return _possibleTasks.empty() || std::find(_possibleTasks.begin(), _possibleTasks.end(), task) != _possibleTasks.end();
}

bool TaskTrigger::EventFitsConditions(const TaskInQueueEvent* event, const Handler& handler) const {
  // An event without a queued task never counts; the check also guards the dereferences below.
  if (!event || !event->Target()) return false;
  // The base conditions are evaluated only once the task has passed.
  return ContainsTask(event->Target()->GetTask()) && TriggerWithLevelObject::EventFitsConditions(event, handler);
}

// The result is null as well when the target was destroyed after the order was made.
LevelObject::LevelObject* TaskTrigger::GetEventLevelObject(const TaskInQueueEvent* event) const {
  return event && event->Target() ? event->Target()->Target() : nullptr;
}

// The caller owns the new handler. The needed count and event type are handed over as they are at
// this moment.
std::unique_ptr<Common::Triggers::ITriggerHandler> TaskTrigger::MakeHandler(LevelObject::LevelObject* levelObject) const {
  return std::make_unique<TaskTriggerHandler>(NeededCount(), EventType(), this, levelObject);
}

TaskTriggerHandler::TaskTriggerHandler(int neededCount, TaskManagerEventType eventType, const TaskTrigger* trigger,
                                       LevelObject::LevelObject* targetLevelObject)
    : TriggerWithLevelObjectHandler(neededCount, eventType, trigger, targetLevelObject), _taskTrigger(trigger) {}

bool TaskTriggerHandler::ContainsTask(const Task* task) const { return _taskTrigger->ContainsTask(task); }

}  // namespace Vantor::Game::TaskManagement

// Names are paired with values by hand, so a new event type needs its own entry here.
ENGINE_REGISTER_ENUM(Vantor::Game::TaskManagement::TaskManagerEventType, "TaskManagerEventType",
                     {{"TaskQueued", Vantor::Game::TaskManagement::TaskManagerEventType::TaskQueued},
                      {"TaskComplete", Vantor::Game::TaskManagement::TaskManagerEventType::TaskComplete},
                      {"TaskCancelled", Vantor::Game::TaskManagement::TaskManagerEventType::TaskCancelled},
                      {"TaskStarted", Vantor::Game::TaskManagement::TaskManagerEventType::TaskStarted}})
ENGINE_REGISTER_ASSET(Vantor::Game::TaskManagement::TaskTrigger, "TaskTrigger")
