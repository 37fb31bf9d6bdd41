#pragma once

#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"

namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {

// Counts object-producer events of its subtype; the event's level object is the producer's.
class ObjectProducerTrigger
    : public TriggerWithLevelObject<ObjectProducerEvent, ObjectProducerEventType, ObjectProducerComponent> {
 public:
  // Authored fields: those of TriggerWithLevelObject.
  static void Describe(engine::TypeDescription<ObjectProducerTrigger>& d);

  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const ObjectProducerEvent* event) const override;
};

}  // namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer
