/*
 * Runs a timed attack driven by the state names of the level object beside it. OnLevelObjectEvent
 * gathers targets and starts the processing, OnFrame advances the clock and asks for "Fire", and a
 * later "Fired" makes CatchOne take one target. _state mirrors the object's state, so OnFrame only
 * counts while processing.
 */
#include "Game/Level/DruidComponent.h"

#include <algorithm>

#include "Game/Level/Creatures/BeholderTarget.h"
#include "Game/Level/DruidEvent.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level {

using ::Level::Creatures::BeholderTarget;
using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;

void DruidComponent::Describe(engine::TypeDescription<DruidComponent>& d) {
  d.Optional("AttackWorkers", &DruidComponent::AttackWorkers);
  d.Optional("processingTime", &DruidComponent::_processingTime);
}

void DruidComponent::OnFirstFrame() {
  _gizborn = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  if (_listening) return;
  EventManager::Instance()->AddEventListener<LevelObjectEvent, &DruidComponent::OnLevelObjectEvent>(this);
  _listening = true;
}

void DruidComponent::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent, &DruidComponent::OnLevelObjectEvent>(this);
}

bool DruidComponent::InState(const char* state) const { return _gizborn && _gizborn->CurrentStateName() == state; }

void DruidComponent::SetState(const char* state) {
  if (_gizborn) _gizborn->SetCurrentStateName(state);
}

bool DruidComponent::AnyTarget() const {
  return std::any_of(targets.begin(), targets.end(), [](const auto& target) { return target && target->IsTarget(); });
}

void DruidComponent::OnLevelObjectEvent(const LevelObjectEvent& event) {
  // The bus delivers the events of other level objects too; only those of this druid's own object
  // matter.
  if (!_gizborn || event.Target() != _gizborn.Get()) return;
  std::erase_if(targets, [](const auto& target) { return !target; });
  // The list is refilled only once it is empty, so targets left from an earlier gathering are used
  // up first.
  if (targets.empty()) {
    for (BeholderTarget* target : GetSceneObject().GetWorld().FindObjectsOfType<BeholderTarget>()) {
      if (target->IsTarget() && target->IsWorker() == AttackWorkers) targets.emplace_back(target);
    }
  }
  _currentTargetIndex = engine::Random::Range(0, static_cast<int>(targets.size()));
  // Comparing with _state lets only the entry into "Processing" start the clock; further events in
  // that state do not reset it.
  if (InState("Processing") && _state != GizbornMechanismState::Processing) {
    if (AnyTarget()) {
      _state = GizbornMechanismState::Processing;
      _currentStateTime = 0.0f;
      EventManager::Instance()->DispatchEvent(DruidEvent(DruidEventType::Processing, _gizborn.Get()));
    } else {
      // None of the listed units can be caught any more, so emptying the list makes the next event
      // search the world again.
      targets.clear();
      SetState("Idle");
    }
    return;
  }
  if (!InState("Processing")) _state = GizbornMechanismState::Idle;
  if (InState("Fired")) CatchOne();
}

// From the drawn index on, round the list once, to the first target that can still be caught.
void DruidComponent::CatchOne() {
  const int start = _currentTargetIndex;
  SetState("Idle");  // the nested event may gather targets afresh; the walk below reads the list as it then is
  const int count = static_cast<int>(targets.size());
  if (count == 0) {
    engine::Log::Warning(GetSceneObject().Name() + ": the druid fired with nothing to turn to stone");
    return;
  }
  for (int step = 0; step < count; ++step) {
    // With three targets and a start of 2 the walk visits 2, 0, 1. The clamp covers a list that
    // has shrunk since the draw: with two left it visits 1, 0.
    const int i = (std::clamp(start, 0, count - 1) + step) % count;
    BeholderTarget* target = targets[static_cast<size_t>(i)].Get();
    if (!target || !target->IsTarget()) continue;
    // Removed before Catch, so events raised by the catching no longer find this unit in the list.
    targets.erase(targets.begin() + i);
    target->Catch();
    return;
  }
}

void DruidComponent::OnFrame() {
  if (_state != GizbornMechanismState::Processing) return;
  _currentStateTime += engine::Time::DeltaTime();
  EventManager::Instance()->DispatchEvent(DruidEvent(DruidEventType::Update, _gizborn.Get()));
  // With the default 3 seconds and frames of 0.5 this is reached on the sixth frame. Leaving
  // "Processing" makes the object's event set _state to Idle, which ends the counting.
  if (_currentStateTime >= _processingTime) {
    SetState("Fire");
    EventManager::Instance()->DispatchEvent(DruidEvent(DruidEventType::Fire, _gizborn.Get()));
  }
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::DruidComponent, "DruidComponent")
