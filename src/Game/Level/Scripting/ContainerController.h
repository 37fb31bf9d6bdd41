#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// Refills containers when its bonus is used: each container still there goes back to its initial
// state, and one that is gone is replaced by a copy of how it stood when the level began.
class ContainerController : public engine::Behaviour {
 public:
  // Authored fields: containers, bonus, initialState.
  static void Describe(engine::TypeDescription<ContainerController>& d);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnBonusEvent(const Vantor::Game::Bonuses::BonusEvent& event);

  std::vector<engine::Ref<engine::SceneObject>> containers;
  const Vantor::Game::Bonuses::Bonus* bonus = nullptr;
  std::string initialState;
  // Hidden copies of the containers, made when enabled, in the order of `containers`.
  std::vector<engine::Ref<engine::SceneObject>> _copies;
  bool _listening = false;
};

}  // namespace Level::Scripting
