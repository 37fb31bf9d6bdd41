/*
 * Switches a unit's speed and animation as it goes in and out of portals, while tracking a runner
 * speed bonus that may start or end at any point. Enter and Exit act on the agent according to the
 * four-value state, bonus events move that state through AfterRunnerBonus, and SetUnitState plays
 * the matching animation. OnFirstFrame must run first, since it finds the agent and records
 * normalSpeed.
 */
#include "Game/Level/Hazards/PortalableUnit.h"

#include <algorithm>

#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/RunnerSpeedBonus.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Hazards {

using ::Vantor::Game::Bonuses::BonusEvent;
using ::Vantor::Game::Bonuses::BonusEventType;
using ::Vantor::Game::Bonuses::LevelObjectBonuses::Speed::RunnerSpeedBonus;
using ::Vantor::Game::NavGraph::NavGraphAgent;

std::vector<engine::Ref<PortalableUnit>>& PortalableUnit::UnitsInPortals() {
  static std::vector<engine::Ref<PortalableUnit>> units;
  // Pruned on every call, so callers get no dead references, but a further call can invalidate
  // iterators into the list.
  std::erase_if(units, [](const engine::Ref<PortalableUnit>& unit) { return !unit; });
  return units;
}

// Changes only the bonus half of the state and keeps the portal half: InPortal becomes
// BoostedInPortal on activation and goes back when the bonus ends. A repeated activation leaves
// Boosted as it is.
PortalableUnit::UnitState PortalableUnit::AfterRunnerBonus(UnitState state, bool activated) {
  if (activated) {
    if (state == UnitState::Normal) return UnitState::Boosted;
    if (state == UnitState::InPortal) return UnitState::BoostedInPortal;
    return state;
  }
  if (state == UnitState::BoostedInPortal) return UnitState::InPortal;
  if (state == UnitState::Boosted) return UnitState::Normal;
  return state;
}

PortalableUnit* PortalableUnit::Of(engine::Collider2D& collider) { return HazardUnitLink::UnitOf<PortalableUnit>(collider); }

void PortalableUnit::Describe(engine::TypeDescription<PortalableUnit>&) {}

void PortalableUnit::OnFirstFrame() {
  normalSpeed = _unit.Start(*this, &PortalableUnit::OnBonusEvent);
  boostedSpeed = 0.0f;
}

void PortalableUnit::OnDestroyed() { _unit.Stop(); }

void PortalableUnit::Enter() {
  NavGraphAgent* agent = _unit.Agent();
  if (!agent) return;
  if (state == UnitState::Normal) {
    agent->SetSpeed(MAX_SPEED);
    SetUnitState(UnitState::InPortal);
  } else if (state == UnitState::Boosted) {
    // Saved before the speed is overwritten, because Exit restores it. With SpeedBonus 2, a speed
    // of 3 becomes 6, while 5 would give 10 and is capped at 8. A unit already in a portal matches
    // neither branch, so a second Enter changes nothing.
    boostedSpeed = agent->Speed();
    agent->SetSpeed(std::min(MAX_SPEED, agent->SpeedBonus * agent->Speed()));
    SetUnitState(UnitState::BoostedInPortal);
  }
}

void PortalableUnit::Exit() {
  NavGraphAgent* agent = _unit.Agent();
  if (!agent) return;
  if (state == UnitState::BoostedInPortal) {
    agent->SetSpeed(boostedSpeed);
    SetUnitState(UnitState::Boosted);
  } else if (state == UnitState::InPortal) {
    // Also reached when a bonus ran out inside the portal: the state is then InPortal, so the unit
    // comes out at its first-frame speed.
    agent->SetSpeed(normalSpeed);
    SetUnitState(UnitState::Normal);
  }
}

void PortalableUnit::SetUnitState(UnitState next) {
  const UnitState previous = state;
  // Stored before the animator check, so that a unit without an animator still tracks its state.
  state = next;
  engine::Animator* animator = _unit.Animator();
  if (!animator) return;
  // Only crossings change the animation; a bonus starting or ending, such as Normal to Boosted,
  // plays nothing.
  if ((previous == UnitState::Normal && next == UnitState::InPortal) ||
      (previous == UnitState::Boosted && next == UnitState::BoostedInPortal)) {
    animator->Play("Invisible");
  } else if ((previous == UnitState::InPortal && next == UnitState::Normal) ||
             (previous == UnitState::BoostedInPortal && next == UnitState::Boosted)) {
    animator->Play("Run");
  }
}

void PortalableUnit::OnBonusEvent(const BonusEvent& event) {
  if (!dynamic_cast<RunnerSpeedBonus*>(event.Target())) return;
  const bool activated = event.EventSubtype() == BonusEventType::Activated;
  SetUnitState(AfterRunnerBonus(state, activated));
  // Zero stands for no boosted speed recorded yet.
  if (activated && boostedSpeed == 0.0f && _unit.Agent()) boostedSpeed = _unit.Agent()->Speed();
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::PortalableUnit, "PortalableUnit")
