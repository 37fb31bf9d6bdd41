#pragma once

#include <string>
#include <vector>

#include "Vantor/Common/Events/EventSubscription.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"

namespace engine {
class CircleCollider2D;
class Template;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::Bonuses {
class Bonus;
}

namespace Level::Creatures {

// A unit or object that petrifying eyes (and the druid) can turn to stone while its level object
// is in one of states. Caught, it turns catchedState, drops its work and all but stands still; the
// catch animation then calls DoStone, which puts a stone in its place. While shieldBonus is active
// it cannot be caught; a player with the lucky shield ("LuckyShield") escapes each catch with
// LUCKY_CHANCE percent, drawn from the level's seeded random numbers.
class BeholderTarget : public engine::Behaviour {
 public:
  static constexpr const char* LUCKY_SHIELD = "LuckyShield";
  // What is left of a caught unit's speed: it creeps, so the catch animation plays where it stands.
  static constexpr float CaughtSpeed = 0.009f;

  // Raised when a caught unit turns to stone.
  static engine::Callbacks<> TargetCaugthHandler;

  // Authored fields: LUCKY_CHANCE, isNotTarget, states, catchedState, shieldBonus, circleCollider,
  // stonePrefab (the last three optional).
  static void Describe(engine::TypeDescription<BeholderTarget>& d);

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  bool IsTarget() const;
  bool IsWorker() const { return isWorker; }
  void Catch();
  void DoStone();

  int LUCKY_CHANCE = 0;
  bool isNotTarget = false;
  std::vector<std::string> states;
  std::string catchedState;
  ::Vantor::Game::Bonuses::Bonus* shieldBonus = nullptr;
  engine::Ref<engine::CircleCollider2D> circleCollider;
  const engine::Template* stonePrefab = nullptr;
  bool isWorker = false;
  bool isLuckyShield = false;
  bool isShield = false;

 private:
  void OnBonusEvent(const ::Vantor::Game::Bonuses::BonusEvent& event);
  void CancelWork();

  ::Vantor::Common::Events::EventSubscription<::Vantor::Game::Bonuses::BonusEvent> _bonuses;
};

}  // namespace Level::Creatures
