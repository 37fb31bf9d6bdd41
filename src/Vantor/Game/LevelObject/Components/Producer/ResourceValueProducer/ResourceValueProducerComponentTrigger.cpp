/*
 * Lets authored triggers react to resource producer events by tracing each event back to the level
 * object that owns the producer. Only that lookup is specific to this trigger; its authored fields
 * come from the base, and the registrations below make the subtype and the trigger available to
 * content.
 */
#include "Vantor/Game/LevelObject/Components/Producer/ResourceValueProducer/ResourceValueProducerComponentTrigger.h"

#include "Vantor/Game/LevelObject/Components/Producer/ResourceValueProducer/ResourceValueProducerComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer {

void ResourceValueProducerComponentTrigger::Describe(engine::TypeDescription<ResourceValueProducerComponentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
}

// A null event or missing target gives null instead of a level object. The component include is
// needed because the event header only forward-declares the target's type.
Vantor::Game::LevelObject::LevelObject* ResourceValueProducerComponentTrigger::GetEventLevelObject(
    const ResourceValueProducerComponentEvent* event) const {
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer::ResourceValueProducerComponentEventType,
                     "ResourceValueProducerComponentEventType",
                     {{"Produced", Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer::
                                       ResourceValueProducerComponentEventType::Produced}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer::ResourceValueProducerComponentTrigger,
                      "ResourceValueProducerComponentTrigger")
