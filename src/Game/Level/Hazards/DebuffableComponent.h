#pragma once

#include <string>
#include <vector>

#include "Vantor/Common/Events/EventSubscription.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::Bonuses {
class Bonus;
}

namespace Level::Hazards {

// A unit that curses slow down: while moveDebuff is active it walks slowly (the animator bool
// "Slow" and a cloud over it), while workDebuff is active it works slowly (a second cloud). The
// clouds hide in the states listed in restrictedStatesForParticles (inside a building, say).
class DebuffableComponent : public engine::Behaviour {
 public:
  enum class SpeedMode { Normal = 0, Slow = 1 };

  // Authored fields: moveDebuff, workDebuff, moveParticle, workParticle (all optional),
  // restrictedStatesForParticles.
  static void Describe(engine::TypeDescription<DebuffableComponent>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  ::Vantor::Game::Bonuses::Bonus* moveDebuff = nullptr;
  ::Vantor::Game::Bonuses::Bonus* workDebuff = nullptr;
  engine::Ref<engine::SceneObject> moveParticle;
  engine::Ref<engine::SceneObject> workParticle;
  std::vector<std::string> restrictedStatesForParticles;
  SpeedMode moveSpeed = SpeedMode::Normal;
  SpeedMode workSpeed = SpeedMode::Normal;

 private:
  void OnBonusEvent(const ::Vantor::Game::Bonuses::BonusEvent& event);
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  void Refresh(engine::SceneObject* particle, SpeedMode mode) const;

  ::Vantor::Common::Events::EventSubscription<::Vantor::Game::Bonuses::BonusEvent> _bonuses;
  ::Vantor::Common::Events::EventSubscription<::Vantor::Game::LevelObject::LevelObjectEvent> _stateChanges;
};

}  // namespace Level::Hazards
