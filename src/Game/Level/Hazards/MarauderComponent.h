#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Hazards {

// A marauders' zone (a trigger zone): an object with nameTag that enters is put into nameState and,
// when it leaves, back into the state it came with. Only the last object to enter is remembered.
class MarauderComponent : public engine::Behaviour {
 public:
  // Authored fields: nameTag, nameState.
  static void Describe(engine::TypeDescription<MarauderComponent>& d);

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  std::string nameTag;
  std::string nameState;
  std::string currState;
  engine::Ref<::Vantor::Game::LevelObject::LevelObject> tempLevelObject;
};

}  // namespace Level::Hazards
