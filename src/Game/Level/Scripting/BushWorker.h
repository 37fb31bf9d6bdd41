#pragma once

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "engine/Behaviour.h"
#include "engine/content/Template.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// A bush that gives way after the heroine's bonus has been used often enough: from the
// numInQueue-th use on, every use shows its particles and sets its own object to "Finish".
class BushWorker : public engine::Behaviour {
 public:
  // Authored fields: numInQueue, particlesPrefab, tavessaBonus.
  static void Describe(engine::TypeDescription<BushWorker>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  int BonusUsedCount() const { return bonusUsedCount; }

 private:
  void OnBonusEvent(const Vantor::Game::Bonuses::BonusEvent& event);

  int numInQueue = 1;
  const engine::Template* particlesPrefab = nullptr;
  const Vantor::Game::Bonuses::Bonus* tavessaBonus = nullptr;
  int bonusUsedCount = 0;
  bool _listening = false;
};

}  // namespace Level::Scripting
