/*
 * Adds the current state's resource values to the level whenever a cycle completes, then announces
 * Produced. The base routine calls Produce and does all the repeating: this class neither stops
 * nor restarts a cycle, so the routine carries on by itself or ends after a one-time state. While
 * the component is active, bonus events update the speed modifier that the routine reads at each
 * step.
 */
#include "Vantor/Game/LevelObject/Components/Producer/ResourceValueProducer/ResourceValueProducerComponent.h"

#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/ResourceValueProducerSpeedBonus.h"
#include "Vantor/Game/LevelObject/Components/Producer/ResourceValueProducer/ResourceValueProducerComponentEvent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer {

using ::Vantor::Common::Events::EventManager;
using SpeedBonus = Bonuses::LevelObjectBonuses::Speed::ResourceValueProducerSpeedBonus;

void ResourceValueProducerComponent::Describe(engine::TypeDescription<ResourceValueProducerComponent>& d) {
  d.Base<BaseProducerComponent>();
}

const std::vector<Resources::ResourceValue>* ResourceValueProducerComponent::ResourceValues() const {
  return CurrentState() ? &CurrentState()->ResourceValues() : nullptr;
}

void ResourceValueProducerComponent::RefreshResultSpeedBonus() { RefreshSpeedModifier<SpeedBonus>(); }

void ResourceValueProducerComponent::ActivateCurrentState() {
  BaseProducerComponent::ActivateCurrentState();
  if (!_listeningBonuses) {
    EventManager::Instance()->AddEventListener<Bonuses::BonusEvent, &ResourceValueProducerComponent::OnBonusEvent>(this);
    _listeningBonuses = true;
  }
  // Bonuses that were active before the listener was added send no event to it, so the modifier is
  // computed once here.
  RefreshResultSpeedBonus();
}

void ResourceValueProducerComponent::DeactivateCurrentState() {
  // The base step stops the cycle and resets progress to 0, so a partly finished cycle yields
  // nothing.
  BaseProducerComponent::DeactivateCurrentState();
  StopListeningBonuses();
}

void ResourceValueProducerComponent::StopListeningBonuses() {
  if (!_listeningBonuses) return;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Bonuses::BonusEvent, &ResourceValueProducerComponent::OnBonusEvent>(this);
  }
  _listeningBonuses = false;
}

// Without a level or a current state nothing is added, but Produced is still announced and
// triggers counting it still see the cycle.
void ResourceValueProducerComponent::Produce() {
  if (auto* level = Level::Level::ExistingInstance(); level && CurrentState()) {
    // A copy: a listener of the resource events may switch the state, and its list with it.
    const std::vector<Resources::ResourceValue> values = CurrentState()->ResourceValues();
    for (const Resources::ResourceValue& value : values) level->ModifyResourceCount(value);
  }
  EventManager::Instance()->DispatchEvent(
      ResourceValueProducerComponentEvent(ResourceValueProducerComponentEventType::Produced, this));
}

void ResourceValueProducerComponent::OnBonusEvent(const Bonuses::BonusEvent& event) {
  if (ConcernsThis<SpeedBonus>(event)) RefreshResultSpeedBonus();
}

}  // namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer

ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer::ResourceValueProducerComponent,
                          "ResourceValueProducerComponent")
