/*
 * Keeps a row of icons in step with the number of collected workers that stand in the idle state.
 * A short real-time delay after the first frame, a routine fills two parallel lists, one of worker
 * components and one of their level objects, and then subscribes to events. Task events, state
 * changes of a collected object and the unstoned callback all end in UpdateView, which counts
 * afresh from the objects' current states. No running total is stored, so a missed or repeated
 * event cannot make the count drift.
 */
#include "Game/Level/AvailableWorkerController.h"

#include <algorithm>

#include "Game/Level/Creatures/StonedUnit.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;
using ::Vantor::Game::LevelObject::Components::Worker::WorkerComponent;
using ::Vantor::Game::TaskManagement::TaskInQueueEvent;

void AvailableWorkerController::Describe(engine::TypeDescription<AvailableWorkerController>& d) {
  d.Optional("views", &AvailableWorkerController::views);
}

void AvailableWorkerController::OnFirstFrame() { StartRoutine(Begin()); }

engine::Routine AvailableWorkerController::Begin() {
  co_await engine::RealSeconds(CollectDelay);
  CollectWorkers();
  // Subscribes after the first collection, and once only, so that a second run of the routine
  // would not register the handlers twice.
  if (!_listening) {
    auto* bus = EventManager::Instance();
    bus->AddEventListener<LevelObjectEvent, &AvailableWorkerController::OnLevelObjectEvent>(this);
    bus->AddEventListener<TaskInQueueEvent, &AvailableWorkerController::OnTaskInQueueEvent>(this);
    // A stone taken away during the level gives its worker back: count the workers again.
    engine::Ref<AvailableWorkerController> self(this);
    // The callback list is static and outlives this component, so the handler holds a Ref and
    // looks the controller up on each call instead of keeping a raw pointer.
    _unstonedKey = Creatures::StonedUnit::UnstonedHandler.Add([self]() {
      if (AvailableWorkerController* controller = self.Get()) controller->CollectWorkers();
    });
    _listening = true;
  }
  UpdateView();
}

void AvailableWorkerController::CollectWorkers() {
  workers.clear();
  workersObjects.clear();
  for (WorkerComponent* worker : GetSceneObject().GetWorld().FindObjectsOfType<WorkerComponent>()) {
    // A case-sensitive substring match, so a name with a prefix or suffix around the word counts
    // too.
    if (worker->GetSceneObject().Name().find(WorkerName) == std::string::npos) continue;
    workers.emplace_back(worker);
    workersObjects.emplace_back(worker->LevelObject());
  }
  UpdateView();
}

int AvailableWorkerController::IdleCount() const {
  return static_cast<int>(std::count_if(workersObjects.begin(), workersObjects.end(), [](const auto& object) {
    return object && object->CurrentStateName() == IdleState;
  }));
}

void AvailableWorkerController::UpdateView() const {
  const int idle = IdleCount();
  for (std::size_t i = 0; i < views.size(); ++i) {
    // Icon i needs at least i + 1 idle workers: with 2 idle and 3 views, icons 0 and 1 are on and
    // icon 2 is off. Idle workers beyond the number of views go unshown.
    if (engine::SceneObject* view = views[i].Get()) view->SetActive(idle >= static_cast<int>(i) + 1);
  }
}

void AvailableWorkerController::OnTaskInQueueEvent(const TaskInQueueEvent&) { UpdateView(); }

void AvailableWorkerController::OnLevelObjectEvent(const LevelObjectEvent& event) {
  if (event.EventSubtype() != LevelObjectEventType::StateChanged) return;
  const LevelObject* changed = event.Target();
  // State changes of other level objects cannot alter the count, so they cause no redraw.
  if (std::any_of(workersObjects.begin(), workersObjects.end(),
                  [changed](const auto& object) { return object && object.Get() == changed; })) {
    UpdateView();
  }
}

void AvailableWorkerController::OnDestroyed() { StopListening(); }

void AvailableWorkerController::StopListening() {
  if (!_listening) return;
  _listening = false;
  // ExistingInstance is used here, and its result checked, because the event manager may already
  // be gone at teardown.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelObjectEvent, &AvailableWorkerController::OnLevelObjectEvent>(this);
    bus->RemoveEventListener<TaskInQueueEvent, &AvailableWorkerController::OnTaskInQueueEvent>(this);
  }
  if (_unstonedKey != 0) Creatures::StonedUnit::UnstonedHandler.Remove(_unstonedKey);
  _unstonedKey = 0;
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::AvailableWorkerController, "AvailableWorkerController")
