/*
 * Waits for a set number of level objects to reach their wanted states, then fires once. Each
 * StateChanged event on the bus leads to a fresh count over targets, so no running tally can drift
 * from the objects. After firing, isActivated stays set and the listener is removed.
 */
#include "Game/Level/Puzzles/EpicLift.h"

#include <algorithm>

#include "Game/Level/KestraLevel.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Log.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Puzzles {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;

void EpicLift::ObjectState::Describe(engine::TypeDescription<ObjectState>& d) {
  d.Field("TargetObject", &ObjectState::TargetObject);
  d.Field("TargetState", &ObjectState::TargetState);
}

// A target without an object is never right, so it can't add to the count.
bool EpicLift::ObjectState::IsRightState() const { return TargetObject && TargetObject->CurrentStateName() == TargetState; }

void EpicLift::ObjectState::SetState() const {
  if (TargetObject) TargetObject->SetCurrentStateName(TargetState);
}

void EpicLift::Describe(engine::TypeDescription<EpicLift>& d) {
  d.Field("targets", &EpicLift::targets);
  d.Field("targetCount", &EpicLift::targetCount);
  d.Field("resourceForTrigger", &EpicLift::resourceForTrigger);
  d.Optional("epicLevelObject", &EpicLift::epicLevelObject);
  d.Check([](const EpicLift& lift, const engine::ReadContext& where) {
    // With three targets, 1 to 3 is accepted; with an empty target list every value is refused.
    if (lift.targetCount < 1 || lift.targetCount > static_cast<int>(lift.targets.size())) {
      where.At("targetCount").Error("targetCount must lie between 1 and the number of targets (" + std::to_string(lift.targets.size()) + ")");
    }
  });
}

// Only registers: targets that already stand right are first counted at the next StateChanged
// event.
void EpicLift::OnFirstFrame() {
  EventManager::Instance()->AddEventListener<LevelObjectEvent, &EpicLift::OnLevelObjectEvent>(this);
  _listening = true;
}

void EpicLift::OnDestroyed() { StopListening(); }

void EpicLift::StopListening() {
  // Reached from both the trigger and OnDestroyed; the flag makes the second call do nothing.
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent, &EpicLift::OnLevelObjectEvent>(this);
}

int EpicLift::RightCount() const {
  return static_cast<int>(std::count_if(targets.begin(), targets.end(), [](const ObjectState& target) { return target.IsRightState(); }));
}

void EpicLift::OnLevelObjectEvent(const LevelObjectEvent& event) {
  // The event's object is not compared with targets, so a change of any level object causes a
  // recount.
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || isActivated) return;
  // The match is exact: with targetCount 2, two right targets go on, while one or three return
  // here.
  if (RightCount() != targetCount) return;
  // Set before the reward and SetState, so a StateChanged event arising from those steps cannot
  // fire the lift again.
  isActivated = true;
  StopListening();
  engine::Log::Message("Epic!");
  if (auto* level = KestraLevel::ExistingInstance()) level->AddResources(resourceForTrigger);
  epicLevelObject.SetState();
}

}  // namespace Level::Puzzles

ENGINE_REGISTER_RECORD(Level::Puzzles::EpicLift::ObjectState, "EpicLiftObjectState")
ENGINE_REGISTER_COMPONENT(Level::Puzzles::EpicLift, "EpicLift")
