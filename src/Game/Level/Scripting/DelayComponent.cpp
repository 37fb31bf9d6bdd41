/*
 * Moves a level object through a timed chain of states. A state change of its own object is looked
 * up in stateDelays, and a match starts a wait that ends by setting the next entry's state. With A
 * 2 s, B 3 s and C, entering A leads to B after 2 s and to C 3 s later, where the chain ends.
 */
#include "Game/Level/Scripting/DelayComponent.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

void DelayComponent::StateDelay::Describe(engine::TypeDescription<StateDelay>& d) {
  d.Field("state", &StateDelay::State);
  d.Field("delay", &StateDelay::Delay);
}

void DelayComponent::Describe(engine::TypeDescription<DelayComponent>& d) { d.Field("stateDelays", &DelayComponent::stateDelays); }

void DelayComponent::OnFirstFrame() {
  _levelObject = GetSceneObject().GetComponent<Vantor::Game::LevelObject::LevelObject>();
  if (_listening) return;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<Vantor::Game::LevelObject::LevelObjectEvent, &DelayComponent::OnLevelObjectEvent>(this);
  _listening = true;
}

void DelayComponent::OnDisabled() { StopListening(); }

void DelayComponent::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Vantor::Game::LevelObject::LevelObjectEvent, &DelayComponent::OnLevelObjectEvent>(this);
  }
}

void DelayComponent::OnLevelObjectEvent(const Vantor::Game::LevelObject::LevelObjectEvent& event) {
  Vantor::Game::LevelObject::LevelObject* own = _levelObject.Get();
  if (!own || event.Target() != own || event.EventSubtype() != Vantor::Game::LevelObject::LevelObjectEventType::StateChanged) return;
  // Every entry but the last: its delay leads to the next entry's state.
  for (size_t i = 0; i + 1 < stateDelays.size(); ++i) {
    // The first entry with this state and a positive delay wins; a delay of zero or less does not
    // start a wait.
    if (stateDelays[i].State != own->CurrentStateName() || stateDelays[i].Delay <= 0.0f) continue;
    nextState = stateDelays[i + 1].State;
    // nextState is shared and read when the wait ends, so an older wait must not be left running
    // towards the new state.
    if (_wait) StopRoutine(_wait);
    _wait = StartRoutine(WaitAndSwitch(stateDelays[i].Delay));
    return;
  }
}

engine::Routine DelayComponent::WaitAndSwitch(float delay) {
  co_await engine::Seconds(delay);
  // Cleared before the state is set, because that change can start the next wait. Cleared later,
  // it could lose the new handle; not cleared at all, it would have the handler stop this routine.
  _wait = {};
  Vantor::Game::LevelObject::LevelObject* own = _levelObject.Get();
  if (!own) co_return;
  engine::Log::Message(own->CurrentStateName() + " => " + nextState);
  own->SetCurrentStateName(nextState);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_RECORD(Level::Scripting::DelayComponent::StateDelay, "DelayComponent.StateDelay")
ENGINE_REGISTER_COMPONENT(Level::Scripting::DelayComponent, "DelayComponent")
