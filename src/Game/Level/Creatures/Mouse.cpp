/*
 * Drives the raid from two sources: state changes of the mouse's own level object and deliveries
 * announced by PalletController. A delivery picks a target and starts one of two eating routines,
 * "RunFinished" tries to eat at once, and "Idle" starts a timed rest that ends in
 * "RunToNextPoint". All eating paths end in Eat, which checks its conditions again and returns if
 * there is nothing to eat. _eating and _resting keep each kind of routine to one at a time, and
 * _scaled holds rests back until idleTime is adjusted.
 */
#include "Game/Level/Creatures/Mouse.h"

#include <limits>

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/Creatures/MouseTarget.h"
#include "Game/Level/Creatures/PalletController.h"
#include "Game/Level/MouseEvent.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;
using ::Vantor::Game::LevelObject::Components::Work::WorkComponent;
using ::Vantor::Game::NavGraph::NavGraphPoint;

namespace {

// Drops z, so all distances here are measured in the x-y plane.
engine::Vector2 MouseFlat(const engine::SceneObject& object) {
  const engine::Vector3 p = const_cast<engine::SceneObject&>(object).GetTransform().Position();
  return {p.x, p.y};
}

}  // namespace

void Mouse::Describe(engine::TypeDescription<Mouse>& d) {
  d.Field("idleTime", &Mouse::idleTime);
  d.Optional("slowingFactor", &Mouse::slowingFactor);
  d.Optional("waypoint", &Mouse::waypoint);
  d.Optional("slowableItemResource", &Mouse::slowableItemResource);
}

void Mouse::OnEnabled() {
  _levelObject = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  if (_listening) return;
  EventManager::Instance()->AddEventListener<LevelObjectEvent, &Mouse::OnLevelObjectEvent>(this);
  // The callback captures a bare this, so it must be removed by its key before the mouse goes
  // away; OnDisabled does that.
  _producedKey = PalletController::ResourceProducedHandler.Add([this](NavGraphPoint* point) { OnResourceProduced(point); });
  _listening = true;
}

void Mouse::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  PalletController::ResourceProducedHandler.Remove(_producedKey);
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent, &Mouse::OnLevelObjectEvent>(this);
}

void Mouse::OnFirstFrame() {
  const auto* player = ActivePlayer();
  // Exactly one owned item slows the mouse; a count of 0 or 2 leaves isSlow false.
  isSlow = player && slowableItemResource &&
           static_cast<int>(player->GetPersistentResourceCount(slowableItemResource->Name())) == 1;
  if (!waypoint) engine::Log::Warning(GetSceneObject().Name() + ": a mouse without the pallet point it raids never eats");
  StartRoutine(ScaleForDifficulty());
}

engine::Routine Mouse::ScaleForDifficulty() {
  // The game mode is read only once the level has started. The factors change idleTime in place,
  // so this must run once per mouse: the default 4 seconds become 3 in mode 2 and 5 in mode 0.
  co_await engine::Until([] {
    const auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
    return level && level->Started();
  });
  switch (ActiveGameMode()) {
    case 2:
      idleTime *= 0.75f;
      engine::Log::Message("Fast Mouse");
      break;
    case 0:
      idleTime *= 1.25f;
      engine::Log::Message("Slow Mouse");
      break;
    default:
      engine::Log::Message("Normal Mouse");
      break;
  }
  // Set after idleTime is final, because a rest begun earlier waits for this flag and then reads
  // idleTime.
  _scaled = true;
  // A mouse authored resting starts its first rest with the level.
  if (InState("Idle") && !_resting) _resting = StartRoutine(RestThenRun());
}

bool Mouse::InState(const char* state) const { return _levelObject && _levelObject->CurrentStateName() == state; }

void Mouse::SetState(const char* state) {
  if (_levelObject) _levelObject->SetCurrentStateName(state);
}

// Returns null when the world holds no MouseTarget. On equal distances the first one found wins,
// since the comparison is strict.
MouseTarget* Mouse::NearestTarget() const {
  MouseTarget* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  const engine::Vector2 own = MouseFlat(GetSceneObject());
  for (MouseTarget* candidate : GetSceneObject().GetWorld().FindObjectsOfType<MouseTarget>()) {
    const float distance = engine::Vector2::Distance(own, MouseFlat(candidate->GetSceneObject()));
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

void Mouse::OnResourceProduced(NavGraphPoint* point) {
  if (!point || point != waypoint.Get()) return;
  // Nearest to the mouse, not to the pallet; Eat tests later whether the goods lie on the pallet.
  // The target is replaced even while an eating routine is pending, so that routine uses the
  // newest choice.
  target = engine::Ref<MouseTarget>(NearestTarget());
  if (!target) {
    engine::Log::Warning(GetSceneObject().Name() + ": goods were set down on its pallet but the level holds nothing a mouse may eat");
    return;
  }
  if (_eating) return;  // already on its way to eat
  _eating = StartRoutine(InState("Ready") ? EatSoon() : EatWhenReady());
}

engine::Routine Mouse::EatSoon() {
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->Play("Eat");
  co_await engine::Seconds(0.5);
  // Cleared before Eat, so a delivery that arrives from here on is not mistaken for one already
  // being handled.
  _eating = {};
  Eat();
}

// Looks at the state once per frame. A mouse that passes through "Ready" between two looks is not
// noticed, and the routine waits for the next time.
engine::Routine Mouse::EatWhenReady() {
  while (!InState("Ready")) co_await engine::EndOfFrame();
  _eating = {};
  Eat();
}

void Mouse::Eat() {
  MouseTarget* goods = target.Get();
  NavGraphPoint* pallet = waypoint.Get();
  if (!goods || !pallet) return;
  // Goods at exactly 0.5 are left alone; at 0.49 they are eaten. The target is kept, so a later
  // call can test it again.
  if (engine::Vector2::Distance(MouseFlat(goods->GetSceneObject()), MouseFlat(pallet->GetSceneObject())) >= EatingDistance) return;
  auto* work = goods->GetSceneObject().GetComponent<WorkComponent>();
  if (!work) {
    engine::Log::Warning(goods->GetSceneObject().Name() + ": goods without a WorkComponent; the mouse leaves them");
    return;
  }
  // The task working on the goods is cancelled while they still exist, before the Destroy below.
  if (auto* queued = work->CurrentTask()) {
    if (auto* manager = ::Vantor::Game::TaskManagement::TaskManager::ExistingInstance()) manager->CancelTask(*queued);
  }
  EventManager::Instance()->DispatchEvent(MouseEvent(MouseEventType::Eated, _levelObject.Get()));
  GetSceneObject().GetWorld().Destroy(&goods->GetSceneObject());
  // Cleared before the state change, so a handler reacting to "Eating" finds no target and cannot
  // eat the same goods twice.
  target = {};
  SetState("Eating");
}

void Mouse::OnLevelObjectEvent(const LevelObjectEvent& event) {
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || !_levelObject || event.Target() != _levelObject.Get()) return;
  if (InState("RunFinished")) {
    // This raises another state change, but "Ready" matches neither branch, so the handler does
    // not loop. If Eat finds nothing, the mouse stays "Ready" for the next delivery.
    SetState("Ready");
    Eat();
  }
  if (InState("Idle")) {
    // A new "Idle" restarts the rest from zero, so two timers cannot both send the mouse running.
    if (_resting) StopRoutine(_resting);
    _resting = StartRoutine(RestThenRun());
  }
}

engine::Routine Mouse::RestThenRun() {
  // The rest is counted from the level's start, once the difficulty has set it.
  if (!_scaled) co_await engine::Until([this] { return _scaled; });
  // The slowing is applied here and not stored: 4 seconds in mode 0 with a slowingFactor of 2 give
  // 4 * 1.25 * 2 = 10 seconds, while IdleTime() still returns 5.
  co_await engine::Seconds(isSlow ? idleTime * slowingFactor : idleTime);
  _resting = {};
  SetState("RunToNextPoint");
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::Mouse, "Mouse")
