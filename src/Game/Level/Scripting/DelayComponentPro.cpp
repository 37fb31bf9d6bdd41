/*
 * Turns a state change of the component's own level object into a second, later one. A match
 * stores its target in nextState and starts a routine, which reads that target only once the delay
 * has passed. _wait holds the pending routine, so at most one wait runs at a time.
 */
#include "Game/Level/Scripting/DelayComponentPro.h"

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

void DelayComponentPro::StateDelay::Describe(engine::TypeDescription<StateDelay>& d) {
  d.Field("state1", &StateDelay::State1);
  d.Field("delay", &StateDelay::Delay);
  d.Field("state2", &StateDelay::State2);
}

void DelayComponentPro::Describe(engine::TypeDescription<DelayComponentPro>& d) {
  d.Field("stateDelays", &DelayComponentPro::stateDelays);
}

void DelayComponentPro::OnOwnStateChanged(const std::string& stateName) {
  for (const StateDelay& entry : stateDelays) {
    // With entries A/0/B and A/2/C, entering A passes over the first and waits 2 seconds for C.
    if (entry.State1 != stateName || entry.Delay <= 0.0f) continue;
    nextState = entry.State2;
    // Without this stop the older routine would wake on its own schedule and apply the newer
    // nextState too early.
    if (_wait) StopRoutine(_wait);
    _wait = StartRoutine(WaitAndSwitch(entry.Delay));
    return;
  }
}

engine::Routine DelayComponentPro::WaitAndSwitch(float delay) {
  co_await engine::Seconds(delay);
  // Cleared before the switch, so that a match following from it doesn't try to stop this routine.
  _wait = {};
  Vantor::Game::LevelObject::LevelObject* own = OwnLevelObject();
  if (!own) co_return;
  engine::Log::Message(own->CurrentStateName() + " => " + nextState);
  if (nextState == "Destroy") {
    GetSceneObject().GetWorld().Destroy(&GetSceneObject());
  } else {
    SetState(own, nextState);
  }
}

}  // namespace Level::Scripting

ENGINE_REGISTER_RECORD(Level::Scripting::DelayComponentPro::StateDelay, "DelayComponentPro.StateDelay")
ENGINE_REGISTER_COMPONENT(Level::Scripting::DelayComponentPro, "DelayComponentPro")
