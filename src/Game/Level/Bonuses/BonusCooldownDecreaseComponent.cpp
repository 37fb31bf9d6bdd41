/*
 * Turns the end of a run by its own scene object into three cooldown cuts. It listens on the
 * shared event bus from creation to destruction, filters the runner events there, and passes each
 * bonus with its seconds to the static BonusButton::Decrease signal. It holds no reference to a
 * button, so whoever listens to that signal applies the cut.
 */
#include "Game/Level/Bonuses/BonusCooldownDecreaseComponent.h"

#include "Game/Level/Bonuses/BonusButton.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level::Bonuses {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::Components::Runner::RunnerComponentEvent;
using ::Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType;

void BonusCooldownDecreaseComponent::Describe(engine::TypeDescription<BonusCooldownDecreaseComponent>& d) {
  d.Optional("bonus1", &BonusCooldownDecreaseComponent::bonus1);
  d.Optional("deltaTime1", &BonusCooldownDecreaseComponent::deltaTime1);
  d.Optional("bonus2", &BonusCooldownDecreaseComponent::bonus2);
  d.Optional("deltaTime2", &BonusCooldownDecreaseComponent::deltaTime2);
  d.Optional("bonus3", &BonusCooldownDecreaseComponent::bonus3);
  d.Optional("deltaTime3", &BonusCooldownDecreaseComponent::deltaTime3);
}

void BonusCooldownDecreaseComponent::OnCreated() {
  EventManager::Instance()->AddEventListener<RunnerComponentEvent, &BonusCooldownDecreaseComponent::OnRunnerEvent>(this);
  _listening = true;
}

void BonusCooldownDecreaseComponent::OnDestroyed() {
  // The flag makes a second call harmless and skips removal if the listener was never added.
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<RunnerComponentEvent, &BonusCooldownDecreaseComponent::OnRunnerEvent>(this);
  }
}

void BonusCooldownDecreaseComponent::OnRunnerEvent(const RunnerComponentEvent& event) {
  if (event.EventSubtype() != RunnerComponentEventType::CompleteRunning || !event.Target()) return;
  // The bus carries the events of other runners too, so only a target on this very scene object
  // counts.
  if (&event.Target()->GetSceneObject() != &GetSceneObject()) return;
  // One finished run raises all three pairs, by default 15, 20 and 25 seconds. An unset slot is
  // raised as well, with a null bonus.
  BonusButton::Decrease.Raise(deltaTime1, bonus1);
  BonusButton::Decrease.Raise(deltaTime2, bonus2);
  BonusButton::Decrease.Raise(deltaTime3, bonus3);
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_COMPONENT(Level::Bonuses::BonusCooldownDecreaseComponent, "BonusCooldownDecreaseComponent")
