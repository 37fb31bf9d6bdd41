#pragma once

#include <string>

#include "engine/content/TypeDescription.h"

namespace engine {
class Template;
}

namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {

// One thing an object producer makes per cycle: the template copied and the state its level
// object starts in.
class ProducedObjectDescription {
 public:
  ProducedObjectDescription() = default;
  ProducedObjectDescription(const engine::Template* producedObject, std::string levelObjectStateName)
      : _producedObject(producedObject), _levelObjectStateName(std::move(levelObjectStateName)) {}

  // Authored fields: producedObject (required), levelObjectStateName.
  static void Describe(engine::TypeDescription<ProducedObjectDescription>& d);

  const engine::Template* ProducedObject() const { return _producedObject; }
  const std::string& LevelObjectStateName() const { return _levelObjectStateName; }

 private:
  const engine::Template* _producedObject = nullptr;
  std::string _levelObjectStateName;
};

}  // namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer
