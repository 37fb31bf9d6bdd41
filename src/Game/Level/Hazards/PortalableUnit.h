#pragma once

#include <vector>

#include "Game/Level/Hazards/HazardUnitLink.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Level::Hazards {

// A unit that portals carry: inside a portal it runs at MAX_SPEED (a runner speed bonus still
// counts, up to MAX_SPEED) and is invisible; on coming out it gets its speed back. The state also
// remembers whether a runner speed bonus is on, so that coming out restores the boosted speed.
class PortalableUnit : public engine::Behaviour {
 public:
  enum class UnitState { Normal = 0, Boosted = 1, InPortal = 2, BoostedInPortal = 3 };
  static constexpr float MAX_SPEED = 8.0f;

  // The units that went in through a portal and have not come out, shared by every portal for the
  // whole run. Units destroyed meanwhile drop out of it.
  static std::vector<engine::Ref<PortalableUnit>>& UnitsInPortals();

  // The state after a runner speed bonus was activated (true) or ran out (false); other states
  // stay. Shared with the units that gum slows.
  static UnitState AfterRunnerBonus(UnitState state, bool activated);

  // The unit a collider belongs to: on the collider's own object, or on its parent when the
  // collider is the unit's feet (a child the pointer ignores, so that clicks reach what lies below).
  static PortalableUnit* Of(engine::Collider2D& collider);

  // No authored fields.
  static void Describe(engine::TypeDescription<PortalableUnit>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  void Enter();
  void Exit();

  UnitState State() const { return state; }

  float normalSpeed = 0.0f;
  float boostedSpeed = 0.0f;

 private:
  void SetUnitState(UnitState next);
  void OnBonusEvent(const ::Vantor::Game::Bonuses::BonusEvent& event);

  UnitState state = UnitState::Normal;
  HazardUnitLink _unit;
};

}  // namespace Level::Hazards
