/*
 * Decides whether a task can be ordered on some tagged object right now, and reports it once when
 * it can. The trigger does the test and keeps no progress; the handler holds the state of one run.
 * Start subscribes the handler to resource, level object and navigation events, each of which
 * leads to Check, and Check asks the trigger. The first success sets the completion flag and
 * dispatches TriggerHandlerComplete.
 */
#include "Vantor/Game/TaskManagement/TaskAvailableTrigger.h"

#include <algorithm>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Triggers/TriggerHandlerEvent.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/LevelObject/LevelObjectState.h"
#include "Vantor/Game/NavGraph/NavGraphEvent.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskAvailableTriggerHandler.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::TaskManagement {

using Common::Events::EventManager;

void TaskAvailableTrigger::Describe(engine::TypeDescription<TaskAvailableTrigger>& d) {
  d.Optional("targetLevelObjectTags", &TaskAvailableTrigger::_targetLevelObjectTags);
  d.Field("task", &TaskAvailableTrigger::_task);
  d.Field("baseTag", &TaskAvailableTrigger::_baseTag);
}

// The handler keeps a plain pointer to this trigger, so the trigger must outlive it.
std::unique_ptr<Common::Triggers::ITriggerHandler> TaskAvailableTrigger::GetHandler() const {
  return std::make_unique<TaskAvailableTriggerHandler>(this);
}

bool TaskAvailableTrigger::CheckTaskAvailability(std::vector<LevelObject::LevelObject*>& collection) const {
  collection.clear();
  auto* level = Level::Level::ExistingInstance();
  engine::World* world = engine::World::Current();
  if (!level || !world) return false;
  level->GetLevelObjectsByTags(_targetLevelObjectTags.Tags(), collection);
  // When several objects carry the base tag, the first one found is the base.
  const auto bases = world->FindObjectsWithTag(_baseTag);
  if (bases.empty()) return false;
  // A base object without a navigation point gives no place to start from.
  const auto* basePoint = bases.front()->GetComponent<NavGraph::NavGraphPoint>();
  if (!basePoint) return false;
  for (LevelObject::LevelObject* object : collection) {
    const LevelObject::LevelObjectState* state = object->CurrentState();
    if (!state) continue;
    const auto& tasks = state->Tasks();
    // Tasks are matched by pointer, so the state must list this very asset, not one with equal
    // fields.
    if (std::find(tasks.begin(), tasks.end(), _task) == tasks.end()) continue;
    auto* site = object->GetSceneObject().GetComponent<LevelObject::Components::Work::WorkComponent>();
    // The search starts from the edges at the base, not from a worker, so where the workers stand
    // now has no influence.
    if (!site || !site->GetNearestFreeWaypointWithDistance(basePoint->AffectedEdges(), false).workpoint) continue;
    // Costs are asked per object, since areas can add costs to one and not another; an object that
    // is too dear does not end the search.
    if (_task && _task->IsTaskAvailable(object)) return true;
  }
  return false;
}

// The bus holds listeners bound to this handler, so they must be removed before it is gone.
TaskAvailableTriggerHandler::~TaskAvailableTriggerHandler() { Stop(); }

void TaskAvailableTriggerHandler::Start() {
  _isComplete = false;
  // Removing the listeners first keeps a repeated Start from registering them twice.
  Stop();
  auto* bus = EventManager::Instance();
  bus->AddEventListener<Resources::ResourceValueEvent, &TaskAvailableTriggerHandler::OnResourceValueEvent>(this);
  bus->AddEventListener<LevelObject::LevelObjectEvent, &TaskAvailableTriggerHandler::OnLevelObjectEvent>(this);
  bus->AddEventListener<NavGraph::NavGraphEvent, &TaskAvailableTriggerHandler::OnNavGraphEvent>(this);
  // Covers a task that is possible already, with no event to wait for; before the level has
  // started this does nothing.
  Check();
}

void TaskAvailableTriggerHandler::Stop() {
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Resources::ResourceValueEvent, &TaskAvailableTriggerHandler::OnResourceValueEvent>(this);
    bus->RemoveEventListener<LevelObject::LevelObjectEvent, &TaskAvailableTriggerHandler::OnLevelObjectEvent>(this);
    bus->RemoveEventListener<NavGraph::NavGraphEvent, &TaskAvailableTriggerHandler::OnNavGraphEvent>(this);
  }
}

void TaskAvailableTriggerHandler::Check() {
  auto* level = Level::Level::ExistingInstance();
  if (!level || !level->Started() || _isComplete) return;
  if (!_taskAvailableTrigger->CheckTaskAvailability(_levelObjects)) return;
  // Set before the dispatch: a listener may cause another resource or state event, which comes
  // back into Check and would otherwise complete a second time. The listeners stay registered
  // until Stop, and this flag turns their later calls away.
  _isComplete = true;
  EventManager::Instance()->DispatchEvent(
      Common::Triggers::TriggerHandlerEvent(Common::Triggers::TriggerHandlerEventType::TriggerHandlerComplete, this));
}

void TaskAvailableTriggerHandler::OnResourceValueEvent(const Resources::ResourceValueEvent&) { Check(); }
void TaskAvailableTriggerHandler::OnLevelObjectEvent(const LevelObject::LevelObjectEvent& event) {
  // Other subtypes are passed over; a state change matters because the current state holds the
  // list of offered tasks.
  if (event.EventSubtype() == LevelObject::LevelObjectEventType::StateChanged) Check();
}
void TaskAvailableTriggerHandler::OnNavGraphEvent(const NavGraph::NavGraphEvent&) { Check(); }

}  // namespace Vantor::Game::TaskManagement

ENGINE_REGISTER_ASSET(Vantor::Game::TaskManagement::TaskAvailableTrigger, "TaskAvailableTrigger")
