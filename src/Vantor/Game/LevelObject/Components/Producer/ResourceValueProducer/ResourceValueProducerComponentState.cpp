/*
 * Binds the resource list of a producing state to its authored field name and registers the record
 * for content.
 */
#include "Vantor/Game/LevelObject/Components/Producer/ResourceValueProducer/ResourceValueProducerComponentState.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer {

void ResourceValueProducerComponentState::Describe(engine::TypeDescription<ResourceValueProducerComponentState>& d) {
  d.Base<BaseProducerComponentState>();
  // If omitted, the list stays empty; a cycle then adds nothing to the stock but still announces
  // Produced.
  d.Optional("resourceValues", &ResourceValueProducerComponentState::_resourceValues);
}

}  // namespace Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer

ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer::ResourceValueProducerComponentState,
                       "ResourceValueProducerComponentState")
