/*
 * Describes to the content system one item of a producer's output, a template and a starting state
 * name, and registers it as a record.
 */
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ProducedObjectDescription.h"

#include "engine/content/Registration.h"
#include "engine/content/Template.h"

namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {

void ProducedObjectDescription::Describe(engine::TypeDescription<ProducedObjectDescription>& d) {
  // Required, unlike the state name: without a template the entry has nothing to copy.
  d.Field("producedObject", &ProducedObjectDescription::_producedObject);
  d.Optional("levelObjectStateName", &ProducedObjectDescription::_levelObjectStateName);
}

}  // namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer

ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ProducedObjectDescription,
                       "ProducedObjectDescription")
