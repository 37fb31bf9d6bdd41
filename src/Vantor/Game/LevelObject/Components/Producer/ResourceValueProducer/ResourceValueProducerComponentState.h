#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/Components/Producer/BaseProducerComponentState.h"
#include "Vantor/Game/Resources/ResourceValue.h"

namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer {

// A producing state of a resource producer: what one cycle adds to the level's stock.
class ResourceValueProducerComponentState : public BaseProducerComponentState {
 public:
  ResourceValueProducerComponentState() = default;
  ResourceValueProducerComponentState(LevelObjectStatesList states, BaseProducerComponentStateType type, float time,
                                      std::vector<Resources::ResourceValue> resourceValues)
      : BaseProducerComponentState(std::move(states), type, time), _resourceValues(std::move(resourceValues)) {}

  // Authored fields: those of BaseProducerComponentState, resourceValues.
  static void Describe(engine::TypeDescription<ResourceValueProducerComponentState>& d);

  const std::vector<Resources::ResourceValue>& ResourceValues() const { return _resourceValues; }

 private:
  std::vector<Resources::ResourceValue> _resourceValues;
};

}  // namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer
