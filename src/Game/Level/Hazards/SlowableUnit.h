#pragma once

#include "Game/Level/Hazards/PortalableUnit.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::Bonuses {
class Bonus;
class BonusEvent;
}  // namespace Vantor::Game::Bonuses

namespace Level::Hazards {

// A unit that bubble gum slows to minSpeed while it crosses. A player whose equipment guards
// against gum ("BubbleGum") is never slowed; with the lucky gum ("LuckyGum") each entry escapes
// with luckyChance percent, drawn from the level's seeded random numbers; while shieldBonus is
// active nothing sticks. Every entry tells the druid's listeners (a DruidEvent Fire without target).
class SlowableUnit : public engine::Behaviour {
 public:
  using UnitState = PortalableUnit::UnitState;
  static constexpr const char* BUBBLE_GUM = "BubbleGum";
  static constexpr const char* LUCKY_BUBBLE_GUM = "LuckyGum";

  // The unit a collider belongs to: on the collider's own object or on its parent (the unit's feet).
  static SlowableUnit* Of(engine::Collider2D& collider);

  // Authored fields: minSpeed, shieldBonus (optional), luckyChance.
  static void Describe(engine::TypeDescription<SlowableUnit>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  void Enter();
  void Exit();

  UnitState State() const { return state; }
  // Whether the player's gum guard switched the slowing off.
  bool Immune() const { return _immune; }

  float minSpeed = 0.5f;
  ::Vantor::Game::Bonuses::Bonus* shieldBonus = nullptr;
  int luckyChance = 0;
  float normalSpeed = 0.0f;
  float boostedSpeed = 0.0f;
  bool isLuckyGum = false;
  bool isShield = false;

 private:
  void OnBonusEvent(const ::Vantor::Game::Bonuses::BonusEvent& event);
  void Play(const char* state);

  UnitState state = UnitState::Normal;
  HazardUnitLink _unit;
  bool _immune = false;
};

}  // namespace Level::Hazards
