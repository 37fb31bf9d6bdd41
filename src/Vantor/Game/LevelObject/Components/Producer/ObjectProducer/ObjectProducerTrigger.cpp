/*
 * Lets authored triggers react to object producer events by resolving each event to the level
 * object that owns the producer. The trigger adds no authored fields of its own; it supplies the
 * lookup and registers the subtype names next to the trigger asset.
 */
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerTrigger.h"

#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {

void ObjectProducerTrigger::Describe(engine::TypeDescription<ObjectProducerTrigger>& d) { d.Base<TriggerWithLevelObject>(); }

// Yields null for a null event or an event without a target. Calling LevelObject() on the target
// needs the full component type, hence the component include above.
Vantor::Game::LevelObject::LevelObject* ObjectProducerTrigger::GetEventLevelObject(const ObjectProducerEvent* event) const {
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer

// Content refers to subtypes by these names, so a new enumerator needs an entry here too.
ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType,
                     "ObjectProducerEventType",
                     {{"StartProduce", Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType::StartProduce},
                      {"Produced", Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType::Produced},
                      {"UpdateProgress",
                       Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType::UpdateProgress}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerTrigger, "ObjectProducerTrigger")
