#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/Components/Producer/BaseProducerComponent.h"
#include "Vantor/Game/LevelObject/Components/Producer/ResourceValueProducer/ResourceValueProducerComponentState.h"

namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer {

// Adds the state's resource values to the level's stock at the end of every cycle (a field that
// yields food, a quarry that yields stone) and announces Produced. The two continuous kinds behave
// alike; a one-time state produces once per activation.
class ResourceValueProducerComponent : public BaseProducerComponent<ResourceValueProducerComponentState> {
 public:
  // Authored fields: those of BaseProducerComponent.
  static void Describe(engine::TypeDescription<ResourceValueProducerComponent>& d);

  // What a cycle of the current state adds; none while inactive.
  const std::vector<Resources::ResourceValue>* ResourceValues() const;

  void RefreshResultSpeedBonus() override;

 protected:
  void ActivateCurrentState() override;
  void DeactivateCurrentState() override;
  void Produce() override;
  void DispatchUpdateEvent() override {}

 private:
  void OnBonusEvent(const Bonuses::BonusEvent& event);
  void StopListeningBonuses();

  bool _listeningBonuses = false;
};

}  // namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer
