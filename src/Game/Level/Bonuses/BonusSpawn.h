#pragma once

#include <string>
#include <vector>

#include "Game/Level/Bonuses/ResourcePackPair.h"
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

// With the "LuckySpawn" ability: what its producer leaves at its out position is swapped for the
// improved object of its pair (a bigger pack of goods). Without the ability it switches itself off.
class BonusSpawn : public engine::Behaviour {
 public:
  static constexpr const char* LUCKY_SPAWN = "LuckySpawn";

  // Authored fields: resourceTag, pairs, objectProducer.
  static void Describe(engine::TypeDescription<BonusSpawn>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  std::string resourceTag = "ResourcePack";
  std::vector<ResourcePackPair> pairs;
  engine::Ref<::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent> objectProducer;

 private:
  void OnProducerEvent(const ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEvent& event);
  bool _listening = false;
};

}  // namespace Level::Bonuses
