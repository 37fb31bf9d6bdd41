#pragma once

#include "Vantor/Common/Events/EventSubscription.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::Bonuses {
class Bonus;
}
namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {
class ObjectProducerComponent;
}

namespace Level::Hazards {

// A producing building that a curse halts: the debuff activated while the building produces holds
// its production progress where it stood for as long as the debuff lasts, under a cloud
// (particles). A debuff activated while the building is not producing does nothing to it.
class DebuffableProductionBuilding : public engine::Behaviour {
 public:
  // Authored fields: debuff, particles (optional).
  static void Describe(engine::TypeDescription<DebuffableProductionBuilding>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  ::Vantor::Game::Bonuses::Bonus* debuff = nullptr;
  engine::Ref<engine::SceneObject> particles;
  engine::Ref<::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent> objectProducer;

 private:
  void OnBonusEvent(const ::Vantor::Game::Bonuses::BonusEvent& event);
  bool DebuffActive() const;
  engine::Routine HoldProgress(float progress);

  engine::RoutineHandle _holding;
  ::Vantor::Common::Events::EventSubscription<::Vantor::Game::Bonuses::BonusEvent> _bonuses;
};

}  // namespace Level::Hazards
