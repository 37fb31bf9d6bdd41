#pragma once

#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {
class ObjectProducerComponent;
}

namespace Level::Bonuses {

// With the "LuckySpawn" ability: when its producer starts a cycle, a roll below `chance` percent
// finishes the cycle at once.
class LuckySpawn : public engine::Behaviour {
 public:
  static constexpr const char* LUCKY_SPAWN = "LuckySpawn";

  // Authored fields: chance, objectProducer.
  static void Describe(engine::TypeDescription<LuckySpawn>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  int chance = 20;
  engine::Ref<::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent> objectProducer;
  bool isLuckySpawn = false;

 private:
  void OnProducerEvent(const ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEvent& event);
  bool _listening = false;
};

}  // namespace Level::Bonuses
