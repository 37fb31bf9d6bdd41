/*
 * Defines the notice an object producer sends about its cycle: a subtype saying what happened,
 * plus a pointer to the producer it happened to.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {

// A forward declaration is enough, since the event only carries a pointer; code that calls into
// the target includes the component's header.
class ObjectProducerComponent;

enum class ObjectProducerEventType : std::int32_t {
  StartProduce = 0,
  Produced = 1,
  UpdateProgress = 2,
};

// An object producer started a cycle, produced, or advanced.
class ObjectProducerEvent : public ::Vantor::Common::Events::BaseEvent<ObjectProducerEventType, ObjectProducerComponent*> {
 public:
  ObjectProducerEvent(ObjectProducerEventType eventSubtype, ObjectProducerComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer
