/*
 * Switches a state's bonuses on at the end of the frame in which the state is taken and tracks
 * those still running. While the state lasts, bonus events remove the ones that end. On leaving,
 * the state type decides whether the tracked bonuses are ended too. Listening begins after the
 * bonuses are activated and stops before they are deactivated, and both changes are announced on
 * the event bus.
 */
#include "Vantor/Game/LevelObject/Components/BonusActivator/BonusActivatorComponent.h"

#include <algorithm>

#include "Vantor/Game/LevelObject/Components/BonusActivator/BonusActivatorComponentEvent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::BonusActivator {

using ::Vantor::Common::Events::EventManager;

void BonusActivatorComponentState::Describe(engine::TypeDescription<BonusActivatorComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Optional("bonuses", &BonusActivatorComponentState::_bonuses);
}

void BonusActivatorComponent::Describe(engine::TypeDescription<BonusActivatorComponent>& d) { d.Base<BaseComponent>(); }

void BonusActivatorComponent::OnActivationComplete() {
  for (Bonuses::Bonus* bonus : CurrentState()->Bonuses()) {
    if (!bonus) continue;
    bonus->Activate();
    // A bonus listed twice is activated twice but tracked once, so the size of the set is a count
    // of distinct bonuses.
    if (std::find(_activeBonuses.begin(), _activeBonuses.end(), bonus) == _activeBonuses.end()) _activeBonuses.push_back(bonus);
  }
  // Every bonus of the state is in the set when the event is delivered.
  EventManager::Instance()->DispatchEvent(BonusActivatorComponentEvent(BonusActivatorComponentEventType::BonusActivated, this));
  // This step can run twice without a stop in between, when two states are taken in one frame; the
  // flag keeps the listener from being added again.
  if (!_listening) {
    EventManager::Instance()->AddEventListener<Bonuses::BonusEvent, &BonusActivatorComponent::OnBonusEvent>(this);
    _listening = true;
  }
}

void BonusActivatorComponent::OnBonusEvent(const Bonuses::BonusEvent& event) {
  if (event.EventSubtype() != Bonuses::BonusEventType::Deactivated || !Active()) return;
  // A timed bonus that ran out leaves the set.
  std::erase(_activeBonuses, event.Target());
}

// Called both on leaving a state and on destruction; the second call finds the flag cleared and
// returns.
void BonusActivatorComponent::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Bonuses::BonusEvent, &BonusActivatorComponent::OnBonusEvent>(this);
  }
}

void BonusActivatorComponent::DeactivateCurrentState() {
  // Must come first, so that Deactivated events raised by the loop below do not reach
  // OnBonusEvent.
  StopListening();
  // OnlyActivate ends here, with no bonus stopped and no event sent.
  if (CurrentState()->StateType() != BonusActivatorComponentStateType::DeactivateWithComponent) return;
  // The set is emptied into a local before the first Deactivate, so code reacting to it cannot
  // disturb the loop, and listeners to the event below find ActiveBonuses() empty.
  const std::vector<Bonuses::Bonus*> running = std::move(_activeBonuses);
  _activeBonuses.clear();
  for (Bonuses::Bonus* bonus : running) bonus->Deactivate();
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->DispatchEvent(BonusActivatorComponentEvent(BonusActivatorComponentEventType::BonusDeactivated, this));
  }
}

}  // namespace Vantor::Game::LevelObject::Components::BonusActivator

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponentStateType,
                     "BonusActivatorComponentStateType",
                     {{"OnlyActivate", Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponentStateType::OnlyActivate},
                      {"DeactivateWithComponent",
                       Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponentStateType::DeactivateWithComponent}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponentState,
                       "BonusActivatorComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::BonusActivator::BonusActivatorComponent, "BonusActivatorComponent")
