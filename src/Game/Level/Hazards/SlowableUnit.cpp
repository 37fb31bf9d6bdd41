/*
 * Slows a unit in gum and restores its speed afterwards, reusing the portal states, where InPortal
 * here means stuck in gum. Enter passes through immunity, luck and shield before it touches the
 * speed, and Exit undoes only what the state says was done. Bonus events keep the shield flag and
 * the boosted half of the state current.
 */
#include "Game/Level/Hazards/SlowableUnit.h"

#include <algorithm>

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/DruidEvent.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/RunnerSpeedBonus.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Hazards {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Bonuses::BonusEvent;
using ::Vantor::Game::Bonuses::BonusEventType;
using ::Vantor::Game::Bonuses::LevelObjectBonuses::Speed::RunnerSpeedBonus;
using ::Vantor::Game::NavGraph::NavGraphAgent;

SlowableUnit* SlowableUnit::Of(engine::Collider2D& collider) { return HazardUnitLink::UnitOf<SlowableUnit>(collider); }

void SlowableUnit::Describe(engine::TypeDescription<SlowableUnit>& d) {
  d.Optional("minSpeed", &SlowableUnit::minSpeed);
  d.Optional("shieldBonus", &SlowableUnit::shieldBonus);
  d.Optional("luckyChance", &SlowableUnit::luckyChance);
}

void SlowableUnit::OnFirstFrame() {
  if (ActivePlayerFlag(BUBBLE_GUM)) {
    // Returning here skips the unit link, so an immune unit has no agent reference and no bonus
    // subscription. Enter and Exit test the flag themselves, since disabling a component does not
    // stop direct calls to its methods.
    _immune = true;
    SetEnabled(false);
    return;
  }
  isLuckyGum = ActivePlayerFlag(LUCKY_BUBBLE_GUM);
  normalSpeed = _unit.Start(*this, &SlowableUnit::OnBonusEvent);
  boostedSpeed = 0.0f;
}

void SlowableUnit::OnDestroyed() { _unit.Stop(); }

void SlowableUnit::Play(const char* animatorState) {
  if (engine::Animator* animator = _unit.Animator()) animator->Play(animatorState);
}

void SlowableUnit::Enter() {
  // Sent before any check, so immune, lucky and shielded units announce their entry too.
  EventManager::Instance()->DispatchEvent(DruidEvent(DruidEventType::Fire, nullptr));
  NavGraphAgent* agent = _unit.Agent();
  if (_immune || !agent) return;
  // With luckyChance 30, a draw of 29 escapes and 30 sticks; 0 never escapes. The number is drawn
  // only for lucky gum, so other players use up none of the random sequence here.
  if (isLuckyGum && engine::Random::Range(0, 100) < luckyChance) {
    engine::Log::Message("LuckyGum");
    return;
  }
  if (isShield) return;
  Play("Slow");
  if (state == UnitState::Boosted) {
    // The boosted speed must be saved before it is replaced. At speed 3, SpeedBonus 2 and minSpeed
    // 0.5, the result is min(0.5, 6) = 0.5, so the bonus does not lift the unit above minSpeed.
    boostedSpeed = agent->Speed();
    agent->SetSpeed(std::min(minSpeed, agent->SpeedBonus * agent->Speed()));
    state = UnitState::BoostedInPortal;
  } else if (state == UnitState::Normal) {
    agent->SetSpeed(minSpeed);
    state = UnitState::InPortal;
  }
}

void SlowableUnit::Exit() {
  NavGraphAgent* agent = _unit.Agent();
  if (_immune || !agent) return;
  Play("Run");
  // A unit that escaped the gum kept its Normal or Boosted state, so neither branch touches its
  // speed.
  if (state == UnitState::BoostedInPortal) {
    agent->SetSpeed(boostedSpeed);
    state = UnitState::Boosted;
  } else if (state == UnitState::InPortal) {
    agent->SetSpeed(normalSpeed);
    state = UnitState::Normal;
  }
}

void SlowableUnit::OnBonusEvent(const BonusEvent& event) {
  const bool activated = event.EventSubtype() == BonusEventType::Activated;
  // The flag is read only in Enter; a shield raised while the unit is stuck does not free it
  // before Exit.
  if (shieldBonus && event.Target() == shieldBonus) isShield = activated;
  if (!dynamic_cast<RunnerSpeedBonus*>(event.Target())) return;
  state = PortalableUnit::AfterRunnerBonus(state, activated);
  if (activated && boostedSpeed == 0.0f && _unit.Agent()) boostedSpeed = _unit.Agent()->Speed();
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::SlowableUnit, "SlowableUnit")
