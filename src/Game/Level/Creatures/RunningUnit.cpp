#include "Game/Level/Creatures/RunningUnit.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;

engine::Callbacks<RunningUnit*> RunningUnit::UnitSpawnHandler;
engine::Callbacks<> RunningUnit::UnitChangeStateHandler;

void RunningUnit::Describe(engine::TypeDescription<RunningUnit>& d) { d.Field("runningState", &RunningUnit::runningState); }

void RunningUnit::OnFirstFrame() {
  _levelObject = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  StartRoutine(Announce());
}

engine::Routine RunningUnit::Announce() {
  co_await engine::RealSeconds(AnnounceDelay);
  EventManager::Instance()->AddEventListener<LevelObjectEvent>(this, &RunningUnit::OnLevelObjectEvent);
  _listening = true;
  UnitSpawnHandler.Raise(this);
}

void RunningUnit::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent>(this, &RunningUnit::OnLevelObjectEvent);
}

void RunningUnit::OnLevelObjectEvent(const LevelObjectEvent& event) {
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || !_levelObject || event.Target() != _levelObject.Get()) return;
  isRunning = _levelObject->CurrentStateName() == runningState;
  if (isRunning) UnitChangeStateHandler.Raise();
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::RunningUnit, "RunningUnit")
