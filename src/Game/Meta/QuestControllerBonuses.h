#pragma once

#include <vector>

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Meta {

class QuestTable;

// Counts one for its quest each time a bonus of its list is activated in the level.
class QuestControllerBonuses : public engine::Behaviour {
 public:
  // Authored fields: quest, acacceptableBonuses.
  static void Describe(engine::TypeDescription<QuestControllerBonuses>& d);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnBonusEvent(const ::Vantor::Game::Bonuses::BonusEvent& event);

  const QuestTable* quest = nullptr;
  std::vector<::Vantor::Game::Bonuses::Bonus*> acacceptableBonuses;
  bool _listening = false;
};

}  // namespace Meta
