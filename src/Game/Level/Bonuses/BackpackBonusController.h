#pragma once

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerBackpackEvent.h"
#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Level::Bonuses {

// While its bonus runs, every delivery a runner empties into the level counts twice.
class BackpackBonusController : public engine::Behaviour {
 public:
  // Authored fields: backpackBonus.
  static void Describe(engine::TypeDescription<BackpackBonusController>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  const ::Vantor::Game::Bonuses::Bonus* backpackBonus = nullptr;
  bool isActive = false;

 private:
  void OnBonusEvent(const ::Vantor::Game::Bonuses::BonusEvent& event);
  void OnBackpackEvent(const ::Vantor::Game::LevelObject::Components::Runner::RunnerBackpackEvent& event);
  bool _listening = false;
};

}  // namespace Level::Bonuses
