#pragma once

#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerEvent.h"
#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::NavGraph {
class NavGraphPoint;
}
namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {
class ObjectProducerComponent;
}

namespace Level::Creatures {

// The pallet a producer sets its goods on. It plays the pallet's picture with the production and,
// when goods are set down on a pallet the camp can reach, tells the mice which pallet it was.
class PalletController : public engine::Behaviour {
 public:
  // Raised with the pallet point when goods were set down there.
  static engine::Callbacks<::Vantor::Game::NavGraph::NavGraphPoint*> ResourceProducedHandler;

  // No authored fields: everything is found on the producer.
  static void Describe(engine::TypeDescription<PalletController>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  bool IsUnlocked() const { return isUnlocked; }
  ::Vantor::Game::NavGraph::NavGraphPoint* PalletPoint() const { return palletPoint.Get(); }

  engine::Ref<::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent> objectProducer;
  engine::Ref<engine::Animator> palletAnimator;
  engine::Ref<::Vantor::Game::NavGraph::NavGraphPoint> palletPoint;
  engine::Ref<::Vantor::Game::NavGraph::NavGraphPoint> basePoint;
  bool isUnlocked = false;

 private:
  engine::Routine FindProductionPoint();
  void OnProducerEvent(const ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEvent& event);
  bool Reachable() const;
  void Play(const char* state);

  bool _listening = false;
};

}  // namespace Level::Creatures
