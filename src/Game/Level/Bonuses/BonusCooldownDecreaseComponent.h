#pragma once

#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentEvent.h"
#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::Bonuses {
class Bonus;
}

namespace Level::Bonuses {

// On a running unit: each run it finishes takes seconds off the cooldowns of three bonuses.
class BonusCooldownDecreaseComponent : public engine::Behaviour {
 public:
  // Authored fields: bonus1, deltaTime1, bonus2, deltaTime2, bonus3, deltaTime3.
  static void Describe(engine::TypeDescription<BonusCooldownDecreaseComponent>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  const ::Vantor::Game::Bonuses::Bonus* bonus1 = nullptr;
  float deltaTime1 = 15.0f;
  const ::Vantor::Game::Bonuses::Bonus* bonus2 = nullptr;
  float deltaTime2 = 20.0f;
  const ::Vantor::Game::Bonuses::Bonus* bonus3 = nullptr;
  float deltaTime3 = 25.0f;

 private:
  void OnRunnerEvent(const ::Vantor::Game::LevelObject::Components::Runner::RunnerComponentEvent& event);
  bool _listening = false;
};

}  // namespace Level::Bonuses
