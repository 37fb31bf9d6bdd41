/*
 * Binds an object producer's state to its authored field names and registers the record, so
 * content can fill in the private members directly.
 */
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponentState.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {

void ObjectProducerComponentState::Describe(engine::TypeDescription<ObjectProducerComponentState>& d) {
  d.Base<BaseProducerComponentState>();
  // All four fields may be left out; the vectors and strings then keep their empty defaults.
  d.Optional("positions", &ObjectProducerComponentState::_positions);
  d.Optional("nearestPointTag", &ObjectProducerComponentState::_nearestPointTag);
  d.Optional("basePointTag", &ObjectProducerComponentState::_basePointTag);
  d.Optional("objects", &ObjectProducerComponentState::_objects);
}

}  // namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer

ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponentState,
                       "ObjectProducerComponentState")
