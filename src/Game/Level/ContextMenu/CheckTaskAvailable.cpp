/*
 * Keeps a marker sprite in step with whether the first task of the level object beside it can be
 * ordered. OnFirstFrame hides the marker and, if the level has not started, waits for its start
 * event. Initialize then subscribes to stock, object and torch changes, and each of these leads
 * back to Check, which works out the marker afresh from the current state. Finish is the way out,
 * for hard mode and for the final state: it hides the marker, drops the subscriptions and disables
 * the component.
 */
#include "Game/Level/ContextMenu/CheckTaskAvailable.h"

#include <exception>

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/ContextMenu/Torch.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Level::ContextMenu {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Level::LevelEvent;
using ::Vantor::Game::Level::LevelEventType;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponent;
using ::Vantor::Game::NavGraph::NavGraphPoint;
using ::Vantor::Game::Resources::ResourceValueEvent;

void CheckTaskAvailable::Describe(engine::TypeDescription<CheckTaskAvailable>& d) {
  d.Field("spriteAvailable", &CheckTaskAvailable::spriteAvailable);
  d.Field("spriteNoResources", &CheckTaskAvailable::spriteNoResources);
  d.Field("spriteRenderer", &CheckTaskAvailable::spriteRenderer);
  d.Optional("finalStateName", &CheckTaskAvailable::finalStateName);
  d.Optional("isLighted", &CheckTaskAvailable::isLighted);
  d.Optional("torchID", &CheckTaskAvailable::torchID);
}

void CheckTaskAvailable::OnFirstFrame() {
  SetMarker(false);
  levelObject = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  const auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  if (level && level->Started()) {
    Initialize();
  } else if (!_waitingForStart) {
    // _waitingForStart records this subscription so that StopListening removes it, and keeps a
    // second call from adding it again.
    EventManager::Instance()->AddEventListener<LevelEvent, &CheckTaskAvailable::OnLevelEvent>(this);
    _waitingForStart = true;
  }
}

void CheckTaskAvailable::OnDestroyed() { StopListening(); }

// Each subscription has its own flag or key, cleared as it is removed, so this can run from Finish
// and again from OnDestroyed. The flags are cleared even when the event manager is already gone.
void CheckTaskAvailable::StopListening() {
  auto* bus = EventManager::ExistingInstance();
  if (_waitingForStart) {
    _waitingForStart = false;
    if (bus) bus->RemoveEventListener<LevelEvent, &CheckTaskAvailable::OnLevelEvent>(this);
  }
  if (_listening) {
    _listening = false;
    if (bus) {
      bus->RemoveEventListener<ResourceValueEvent, &CheckTaskAvailable::OnResourceValueEvent>(this);
      bus->RemoveEventListener<LevelObjectEvent, &CheckTaskAvailable::OnLevelObjectEvent>(this);
    }
  }
  if (_torchKey != 0) {
    Torch::EnabledHandler.Remove(_torchKey);
    _torchKey = 0;
  }
}

void CheckTaskAvailable::OnLevelEvent(const LevelEvent& event) {
  if (event.EventSubtype() != LevelEventType::LevelStarted || isInited) return;
  Initialize();
}

// isInited is set only on the normal path; in hard mode Finish ends the component before any
// stock, object or torch listener is added.
void CheckTaskAvailable::Initialize() {
  if (isInited) return;
  gameMode = ::Level::ActiveGameMode();
  if (gameMode == HardGameMode) {
    Finish();
    return;
  }
  if (auto* renderer = spriteRenderer.Get()) renderer->SetEnabled(true);
  if (!_listening) {
    EventManager::Instance()->AddEventListener<ResourceValueEvent, &CheckTaskAvailable::OnResourceValueEvent>(this);
    EventManager::Instance()->AddEventListener<LevelObjectEvent, &CheckTaskAvailable::OnLevelObjectEvent>(this);
    _listening = true;
  }
  if (_torchKey == 0) _torchKey = Torch::EnabledHandler.Add([this](int id) { OnTorchEnabled(id); });
  isInited = true;
  // The first look: the marker does not wait for the stock to change to be right.
  Check();
}

void CheckTaskAvailable::Finish() {
  SetMarker(false);
  StopListening();
  SetEnabled(false);
}

void CheckTaskAvailable::SetMarker(bool shown) {
  if (auto* renderer = spriteRenderer.Get()) renderer->SetEnabled(shown);
}

bool CheckTaskAvailable::MarkerShown() const {
  const auto* renderer = spriteRenderer.Get();
  return renderer && renderer->Enabled();
}

// Check runs inside event callbacks, so a standard exception from the steps is logged with the
// object's name here and does not reach the code that sent the event.
void CheckTaskAvailable::Check() {
  try {
    CheckSteps();
  } catch (const std::exception& error) {
    engine::Log::Error("Error in CheckTaskAvailable " + GetSceneObject().Name() + ": " + error.what());
  }
}

void CheckTaskAvailable::CheckSteps() {
  LevelObject* object = levelObject.Get();
  const auto* state = object ? object->CurrentState() : nullptr;
  // The state is tested before its task list, and the list must not be empty because front() is
  // taken from it further down.
  if (!state || state->Tasks().empty() || !isLighted) {
    SetMarker(false);
    return;
  }
  engine::SceneObject* base = GetSceneObject().GetWorld().FindWithTag(MainBaseTag);
  if (!base) return;
  auto* basePoint = base->GetComponent<NavGraphPoint>();
  auto* workComponent = object->GetSceneObject().GetComponent<WorkComponent>();
  // The route is measured from the edges the base touches; a null workpoint means no free work
  // point can be reached, and the marker is hidden before the task's price matters.
  if (!basePoint || !workComponent ||
      !workComponent->GetNearestFreeWaypointWithDistance(basePoint->AffectedEdges()).workpoint) {
    SetMarker(false);
    return;
  }
  task = state->Tasks().front();
  if (!task) {
    SetMarker(false);
    return;
  }
  // The sprite is chosen before the marker is shown, so it does not appear with the picture of an
  // earlier check.
  if (auto* renderer = spriteRenderer.Get()) {
    renderer->SetSprite(task->IsTaskAvailable(object) ? spriteAvailable : spriteNoResources);
  }
  SetMarker(true);
}

void CheckTaskAvailable::OnResourceValueEvent(const ResourceValueEvent&) {
  if (Enabled()) Check();
}

void CheckTaskAvailable::OnLevelObjectEvent(const LevelObjectEvent& event) {
  // State changes of every level object arrive here, so the target is compared with the marker's
  // own object; the reference is tested first because that object may be gone.
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || !levelObject || event.Target() != levelObject.Get()) return;
  if (levelObject->CurrentStateName() == finalStateName) {
    Finish();
    return;
  }
  Check();
}

void CheckTaskAvailable::OnTorchEnabled(int id) {
  // Torches share one handler, and the id picks out the one lighting this object. isLighted is not
  // set back to false in this code, so one lighting is enough.
  if (id != torchID) return;
  isLighted = true;
  Check();
}

}  // namespace Level::ContextMenu

ENGINE_REGISTER_COMPONENT(Level::ContextMenu::CheckTaskAvailable, "CheckTaskAvailable")
