/*
 * Defines the notice a resource producer sends when a cycle ends, carrying the producer as its
 * target.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer {

// Declared only, because the event stores a pointer; this also keeps the component's header out of
// every listener that merely needs the event.
class ResourceValueProducerComponent;

enum class ResourceValueProducerComponentEventType : std::int32_t {
  Produced = 0,
};

// A resource producer added its output to the level.
class ResourceValueProducerComponentEvent : public ::Vantor::Common::Events::BaseEvent<ResourceValueProducerComponentEventType, ResourceValueProducerComponent*> {
 public:
  ResourceValueProducerComponentEvent(ResourceValueProducerComponentEventType eventSubtype, ResourceValueProducerComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer
