/*
 * Runs a repeating routine that changes the health of the affected objects while a state is
 * active. Activation resets the tick count and starts the routine, and deactivation stops it. Each
 * tick goes through HealthComponent::Modify, so every affected object announces its own
 * HealthChanged before the area announces Modified.
 */
#include "Vantor/Game/LevelObject/Components/HealthArea/HealthAreaComponent.h"

#include "Vantor/Game/LevelObject/Components/HealthArea/HealthAreaComponentEvent.h"
#include "engine/Waits.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::HealthArea {

void HealthAreaComponentState::Describe(engine::TypeDescription<HealthAreaComponentState>& d) {
  d.Base<AbstractAreaComponentState>();
  d.Field("healthModifier", &HealthAreaComponentState::_healthModifier);
  d.Field("timeInterval", &HealthAreaComponentState::_timeInterval);
  d.Check([](const HealthAreaComponentState& state, const engine::ReadContext& where) {
    // A tick must wait for something, or the routine would tick every frame.
    if (state._timeInterval <= 0.0f) where.At("timeInterval").Error("must be above 0");
  });
}

void HealthAreaComponent::Describe(engine::TypeDescription<HealthAreaComponent>& d) { d.Base<AbstractAreaComponent>(); }

void HealthAreaComponent::ActivateCurrentState() {
  AbstractAreaComponent::ActivateCurrentState();
  _modifyTimesCounter = 0;
  // A routine left from an earlier activation would tick beside the new one and apply the modifier
  // twice.
  if (_coroutine) StopRoutine(_coroutine);
  _coroutine = StartRoutine(Ticking());
}

void HealthAreaComponent::DeactivateCurrentState() {
  AbstractAreaComponent::DeactivateCurrentState();
  if (_coroutine) StopRoutine(_coroutine);
  // An empty handle tells the next activation that there is no routine to stop.
  _coroutine = {};
}

engine::Routine HealthAreaComponent::Ticking() {
  // Read once, so the pace stays fixed for this run of the routine, whereas the modifier is read
  // again on each tick.
  const double interval = CurrentState() ? CurrentState()->TimeInterval() : 1.0;
  while (true) {
    co_await engine::Seconds(interval);
    // The state may have gone during the wait, and the modifier below needs one.
    if (!CurrentState()) co_return;
    // Counted before any event goes out, so listeners to the first tick already see 1. The count
    // rises even when no object is affected.
    ++_modifyTimesCounter;
    const float modifier = CurrentState()->HealthModifier();
    for (Health::HealthComponent* component : AffectedComponents()) component->Modify(modifier);
    ::Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
        HealthAreaComponentEvent(HealthAreaComponentEventType::Modified, this));
  }
}

}  // namespace Vantor::Game::LevelObject::Components::HealthArea

ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::HealthArea::HealthAreaComponentState, "HealthAreaComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::HealthArea::HealthAreaComponent, "HealthAreaComponent")
