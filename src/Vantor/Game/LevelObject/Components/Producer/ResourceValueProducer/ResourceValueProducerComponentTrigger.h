#pragma once

#include "Vantor/Game/LevelObject/Components/Producer/ResourceValueProducer/ResourceValueProducerComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"

namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer {

// Counts resource-producer events of its subtype; the event's level object is the producer's.
class ResourceValueProducerComponentTrigger
    : public TriggerWithLevelObject<ResourceValueProducerComponentEvent, ResourceValueProducerComponentEventType,
                                    ResourceValueProducerComponent> {
 public:
  // Authored fields: those of TriggerWithLevelObject.
  static void Describe(engine::TypeDescription<ResourceValueProducerComponentTrigger>& d);

  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const ResourceValueProducerComponentEvent* event) const override;
};

}  // namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer
