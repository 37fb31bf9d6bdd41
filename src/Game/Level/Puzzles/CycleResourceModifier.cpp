/*
 * Turns completed lever tasks into column flips and checks for the win after each one. The columns
 * are gathered once on the first frame, and from then on the event bus drives everything through
 * OnTaskInQueueEvent. The columns hold their own on/off state; this class only asks them to change
 * and then reads them back.
 */
#include "Game/Level/Puzzles/CycleResourceModifier.h"

#include <algorithm>

#include "Game/Level/KestraLevel.h"
#include "Game/Level/Puzzles/EpicColumn.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Puzzles {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::TaskManagement::TaskInQueueEvent;
using ::Vantor::Game::TaskManagement::TaskManagerEventType;

void CycleResourceModifier::Describe(engine::TypeDescription<CycleResourceModifier>& d) {
  d.Field("columnsIDList", &CycleResourceModifier::columnsIDList);
  d.Field("cycleLeverTask", &CycleResourceModifier::cycleLeverTask);
  d.Field("winResource", &CycleResourceModifier::winResource);
}

// A column added to the scene after this frame is not in the list, so it is neither flipped nor
// counted.
void CycleResourceModifier::OnFirstFrame() {
  columns.clear();
  for (EpicColumn* column : GetSceneObject().GetWorld().FindObjectsOfType<EpicColumn>()) columns.emplace_back(column);
  EventManager::Instance()->AddEventListener<TaskInQueueEvent, &CycleResourceModifier::OnTaskInQueueEvent>(this);
  _listening = true;
}

void CycleResourceModifier::OnDestroyed() {
  // Nothing was registered if the object goes before its first frame.
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<TaskInQueueEvent, &CycleResourceModifier::OnTaskInQueueEvent>(this);
}

void CycleResourceModifier::OnTaskInQueueEvent(const TaskInQueueEvent& event) {
  const auto* queued = event.Target();
  if (event.EventSubtype() != TaskManagerEventType::TaskComplete || !queued || !cycleLeverTask || queued->GetTask() != cycleLeverTask) return;
  // Several levers may share one task; only the lever whose own level object the task was started
  // on reacts.
  if (queued->Initiator() != GetSceneObject().GetComponent<::Vantor::Game::LevelObject::LevelObject>()) return;
  // Drops columns destroyed since the last pull, because both loops below use the references
  // unchecked.
  std::erase_if(columns, [](const engine::Ref<EpicColumn>& column) { return !column; });
  for (const auto& column : columns) {
    // Each column ignores ids other than its own, so the list {1, 3} flips columns 1 and 3 and
    // leaves 2 alone.
    for (int id : columnsIDList) column->ChangeState(id);
  }
  // all_of is true for an empty list, hence the empty check. Columns this lever does not name
  // count too.
  const bool allOn = !columns.empty() && std::all_of(columns.begin(), columns.end(), [](const auto& column) { return column->IsOn(); });
  if (!allOn || !winResource) return;
  engine::Log::Message("U build bridge");
  if (auto* level = KestraLevel::ExistingInstance()) level->AddResources(winResource);
}

}  // namespace Level::Puzzles

ENGINE_REGISTER_COMPONENT(Level::Puzzles::CycleResourceModifier, "CycleResourceModifier")
