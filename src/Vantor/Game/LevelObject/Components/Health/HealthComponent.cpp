/*
 * Keeps an object's health in step with its current state and announces it through HealthChanged
 * events. Activation refills the health and, in a DamagedByClick state, also subscribes to level
 * mouse events; a press on the object then runs through OnLevelMouseEvent into Modify, which
 * clamps and dispatches. The _listening flag remembers the subscription, so leaving the state and
 * destroying the object can both end it.
 */
#include "Vantor/Game/LevelObject/Components/Health/HealthComponent.h"

#include <algorithm>

#include "Vantor/Game/Level/IOnLevelMouseHandler.h"
#include "Vantor/Game/LevelObject/Components/Health/HealthComponentEvent.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Health {

void HealthComponentState::Describe(engine::TypeDescription<HealthComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Field("maximumHealth", &HealthComponentState::_maximumHealth);
  d.Optional("clickDamage", &HealthComponentState::_clickDamage);
  d.Check([](const HealthComponentState& state, const engine::ReadContext& where) {
    if (state._maximumHealth < 0.0f) where.At("maximumHealth").Error("must not be negative");
  });
}

void HealthComponent::Describe(engine::TypeDescription<HealthComponent>& d) { d.Base<BaseComponent>(); }

void HealthComponent::ActivateCurrentState() {
  // Nothing carries over from the previous state: leaving at 3 of 10 for a state with maximum 5
  // starts at 5. This must precede the dispatch, because HealthComponentTrigger reads the health
  // from the component, not from the event.
  _currentHealth = CurrentState()->MaximumHealth();
  ::Vantor::Common::Events::EventManager::Instance()->DispatchEvent(HealthComponentEvent(HealthComponentEventType::HealthChanged, this));
  // The flag keeps a repeated activation from adding the listener a second time.
  if (CurrentState()->StateType() == HealthComponentStateType::DamagedByClick && !_listening) {
    ::Vantor::Common::Events::EventManager::Instance()->AddEventListener<Level::LevelMouseEvent, &HealthComponent::OnLevelMouseEvent>(this);
    _listening = true;
  }
}

void HealthComponent::DeactivateCurrentState() { StopListening(); }

void HealthComponent::OnDestroyed() { StopListening(); }

void HealthComponent::StopListening() {
  if (!_listening) return;
  _listening = false;
  // If no event manager exists there is nothing to unsubscribe from, and the flag is already
  // cleared.
  if (auto* bus = ::Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Level::LevelMouseEvent, &HealthComponent::OnLevelMouseEvent>(this);
  }
}

void HealthComponent::OnLevelMouseEvent(const Level::LevelMouseEvent& event) {
  if (event.EventSubtype() != Level::LevelMouseEventType::MouseDown) return;
  auto* target = dynamic_cast<Vantor::Game::LevelObject::LevelObject*>(event.Target());
  // The cast gives null for a target of another kind; testing that first keeps it from matching a
  // null LevelObject().
  if (!target || target != LevelObject()) return;
  Modify(-ClickDamage());
}

void HealthComponent::Modify(float value) {
  if (!CurrentState()) return;
  // With maximum 10 and health 3, -5 gives 0 and +20 gives 10. The inner max keeps the upper bound
  // from dropping below 0, since std::clamp requires ordered bounds.
  _currentHealth = std::clamp(_currentHealth + value, 0.0f, std::max(0.0f, MaximumHealth()));
  ::Vantor::Common::Events::EventManager::Instance()->DispatchEvent(HealthComponentEvent(HealthComponentEventType::HealthChanged, this));
}

}  // namespace Vantor::Game::LevelObject::Components::Health

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Health::HealthComponentStateType, "HealthComponentStateType",
                     {{"BaseHealth", Vantor::Game::LevelObject::Components::Health::HealthComponentStateType::BaseHealth},
                      {"DamagedByClick", Vantor::Game::LevelObject::Components::Health::HealthComponentStateType::DamagedByClick}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Health::HealthComponentState, "HealthComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::Health::HealthComponent, "HealthComponent")
