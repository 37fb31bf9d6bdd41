/*
 * Drives a building's two marker sprites, a circle and an arrow, from the tasks the building
 * currently offers. OnFirstFrame hides both and finds the building, then runs Initialize at once
 * or waits for the level's start event. Initialize decides whether the marker is used at all and,
 * if so, subscribes to stock and object events; from then on those handlers lead to Check, which
 * works out both sprites afresh. The flags _waitingForStart and _listening record which
 * subscriptions exist, so that StopListening removes just those.
 */
#include "Game/Level/UpgradeAvailableComponent.h"

#include <exception>

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/HudPlacement.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Level::LevelEvent;
using ::Vantor::Game::Level::LevelEventType;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;
using ::Vantor::Game::Resources::ResourceValueEvent;

namespace {
// Compared with ActiveGameMode(). In this mode Initialize returns before it subscribes, so both
// sprites stay hidden as OnFirstFrame left them.
constexpr int kUpgradeAvailableComponentHard = 2;
}

void UpgradeAvailableComponent::Describe(engine::TypeDescription<UpgradeAvailableComponent>& d) {
  // The fields are optional, which is why the methods below test each renderer before using it.
  d.Optional("circleSpriteRenderer", &UpgradeAvailableComponent::circleSpriteRenderer);
  d.Optional("arrowSpriteRenderer", &UpgradeAvailableComponent::arrowSpriteRenderer);
  d.Optional("grayIcon", &UpgradeAvailableComponent::grayIcon);
  d.Optional("yellowIcon", &UpgradeAvailableComponent::yellowIcon);
  d.Optional("upgradeTask", &UpgradeAvailableComponent::upgradeTask);
}

void UpgradeAvailableComponent::ShowCircle(bool shown) const {
  if (auto* renderer = circleSpriteRenderer.Get()) renderer->SetEnabled(shown);
}

void UpgradeAvailableComponent::ShowArrow(bool shown) const {
  if (auto* renderer = arrowSpriteRenderer.Get()) renderer->SetEnabled(shown);
}

bool UpgradeAvailableComponent::CircleShown() const {
  const auto* renderer = circleSpriteRenderer.Get();
  return renderer && renderer->Enabled();
}

bool UpgradeAvailableComponent::ArrowShown() const {
  const auto* renderer = arrowSpriteRenderer.Get();
  return renderer && renderer->Enabled();
}

const engine::Sprite* UpgradeAvailableComponent::ArrowSprite() const {
  const auto* renderer = arrowSpriteRenderer.Get();
  return renderer ? renderer->GetSprite() : nullptr;
}

void UpgradeAvailableComponent::OnFirstFrame() {
  // Hidden before anything else, because Initialize can return without touching the sprites and
  // they must not stay as authored.
  ShowCircle(false);
  ShowArrow(false);
  // The marker may be a child of its building.
  levelObject = GetSceneObject().GetComponentInParent<::Vantor::Game::LevelObject::LevelObject>();
  auto* level = ::Vantor::Game::Level::Level::Instance();
  // In a level already under way the start event may have passed, so waiting for it could leave
  // the marker unused.
  if (level && level->Started()) {
    Initialize();
    return;
  }
  _waitingForStart = true;
  EventManager::Instance()->AddEventListener<LevelEvent, &UpgradeAvailableComponent::OnLevelEvent>(this);
}

void UpgradeAvailableComponent::OnLevelEvent(const LevelEvent& event) {
  // The flag makes the start count once: a second LevelStarted event finds it cleared and does
  // nothing.
  if (event.EventSubtype() != LevelEventType::LevelStarted || !_waitingForStart) return;
  _waitingForStart = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelEvent, &UpgradeAvailableComponent::OnLevelEvent>(this);
  }
  Initialize();
}

void UpgradeAvailableComponent::Initialize() {
  // isInited is set only after subscribing, so it stays false in hard mode and for a forbidden
  // task. Its test keeps a repeated call from adding the listeners twice.
  if (isInited) return;
  gameMode = ActiveGameMode();
  if (gameMode == kUpgradeAvailableComponentHard) return;
  ShowCircle(true);
  auto* level = ::Vantor::Game::Level::Level::Instance();
  // With no upgradeTask set, or no level, nothing is forbidden and the marker goes on to work
  // normally.
  if (upgradeTask && level && !level->IsTaskAllowed(upgradeTask)) {
    ShowCircle(false);
    ShowArrow(false);
    // Returns before subscribing, so no later event can bring the marker back.
    SetEnabled(false);
    return;
  }
  auto* bus = EventManager::Instance();
  bus->AddEventListener<ResourceValueEvent, &UpgradeAvailableComponent::OnResourceValueEvent>(this);
  bus->AddEventListener<LevelObjectEvent, &UpgradeAvailableComponent::OnLevelObjectEvent>(this);
  _listening = true;
  isInited = true;
  // The marker tells the truth from the start, not from the first change of the stock.
  Check();
}

void UpgradeAvailableComponent::OnResourceValueEvent(const ResourceValueEvent&) { Check(); }

void UpgradeAvailableComponent::OnLevelObjectEvent(const LevelObjectEvent& event) {
  // The bus delivers events about other objects too; only a state change of this marker's own
  // building can alter its tasks.
  if (event.EventSubtype() == LevelObjectEventType::StateChanged && levelObject && event.Target() == levelObject.Get()) {
    Check();
  }
}

// Keeps nothing from the previous result but the sprites themselves, so it may be called at any
// time, also from outside.
void UpgradeAvailableComponent::Check() {
  try {
    auto* object = levelObject.Get();
    const auto* state = object ? object->CurrentState() : nullptr;
    // A missing building, a missing state and a state without tasks all count as nothing to offer.
    if (!state || state->Tasks().empty()) {
      ShowCircle(false);
      ShowArrow(false);
      return;
    }
    auto* base = MainBasePoint(GetSceneObject().GetWorld());
    // Reachability is measured from the main base. Without one the sprites keep the state they
    // had.
    if (!base) return;
    ShowArrow(true);
    // Only the first task decides the colour: with two tasks, an available second one still leaves
    // the arrow grey if the first is not available.
    task = state->Tasks().front();
    auto* arrow = arrowSpriteRenderer.Get();
    // The order matters: task is tested for null before it is asked whether it is available.
    if (HasReachableFreeWorkpoint(*object, *base) && task && task->IsTaskAvailable(object)) {
      ShowCircle(true);
      if (arrow) arrow->SetSprite(yellowIcon);
    } else {
      ShowCircle(false);
      if (arrow) arrow->SetSprite(grayIcon);
    }
  } catch (const std::exception&) {
    // The exception ends here, so the event handlers that call Check never see it. Sprites changed
    // before the throw stay changed.
    engine::Log::Error("Error in CheckTaskAvailable " + GetSceneObject().Name());
  }
}

void UpgradeAvailableComponent::OnDestroyed() { StopListening(); }

void UpgradeAvailableComponent::StopListening() {
  // Runs at teardown, when the bus may no longer exist; then there is nothing to unsubscribe from.
  auto* bus = EventManager::ExistingInstance();
  if (!bus) return;
  if (_waitingForStart) bus->RemoveEventListener<LevelEvent, &UpgradeAvailableComponent::OnLevelEvent>(this);
  if (_listening) {
    bus->RemoveEventListener<ResourceValueEvent, &UpgradeAvailableComponent::OnResourceValueEvent>(this);
    bus->RemoveEventListener<LevelObjectEvent, &UpgradeAvailableComponent::OnLevelObjectEvent>(this);
  }
  // Cleared so that a second call removes nothing twice.
  _listening = false;
  _waitingForStart = false;
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::UpgradeAvailableComponent, "UpgradeAvailableComponent")
