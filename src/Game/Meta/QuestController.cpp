/*
 * Follows task events on the shared event bus while the component is enabled and hands each match
 * to the quest as one count; stages and payment are left to QuestTable::AddCount.
 */
#include "Game/Meta/QuestController.h"

#include <algorithm>

#include "Game/Meta/QuestTable.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Meta {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::TaskManagement::TaskInQueueEvent;
using ::Vantor::Game::TaskManagement::TaskManagerEventType;

void QuestController::Describe(engine::TypeDescription<QuestController>& d) {
  d.Field("quest", &QuestController::quest);
  d.Optional("acceptableTasks", &QuestController::acceptableTasks);
}

void QuestController::OnEnabled() {
  // The flag keeps a single registration, so a repeated call cannot make one task count twice.
  if (_listening) return;
  _listening = true;
  EventManager::Instance()->AddEventListener<TaskInQueueEvent, &QuestController::OnTaskInQueueEvent>(this);
}

void QuestController::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  // The bus may already be gone here, and then there is nothing to unregister from.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TaskInQueueEvent, &QuestController::OnTaskInQueueEvent>(this);
  }
}

void QuestController::OnTaskInQueueEvent(const TaskInQueueEvent& event) {
  if (!quest || event.EventSubtype() != TaskManagerEventType::TaskComplete || !event.Target()) return;
  const auto* task = event.Target()->GetTask();
  // Tasks are matched by pointer, not by name or content, and with the optional list left empty no
  // task counts.
  if (std::find(acceptableTasks.begin(), acceptableTasks.end(), task) == acceptableTasks.end()) return;
  quest->AddCount(1);
  engine::Log::Message(GetSceneObject().Name() + " add quest count");
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::QuestController, "QuestController")
