#pragma once

#include <vector>

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/BonusActivator/BonusActivatorComponentState.h"

namespace Vantor::Game::LevelObject::Components::BonusActivator {

// Activates level bonuses while its object is in certain states (a shrine that, once lit, speeds
// up the work nearby). The set of its bonuses still running shrinks as timed ones run out.
class BonusActivatorComponent : public BaseComponent<BonusActivatorComponentState, BonusActivatorComponentStateType> {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<BonusActivatorComponent>& d);

  const std::vector<Bonuses::Bonus*>& ActiveBonuses() const { return _activeBonuses; }

  void OnDestroyed() override { StopListening(); }

 protected:
  void ActivateCurrentState() override {}
  void OnActivationComplete() override;
  void DeactivateCurrentState() override;

 private:
  void OnBonusEvent(const Bonuses::BonusEvent& event);
  void StopListening();

  std::vector<Bonuses::Bonus*> _activeBonuses;
  bool _listening = false;
};

}  // namespace Vantor::Game::LevelObject::Components::BonusActivator
