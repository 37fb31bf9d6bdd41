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
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Hazards {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Bonuses::BonusEvent;
using ::Vantor::Game::Bonuses::BonusEventType;
using ::Vantor::Game::Bonuses::LevelObjectBonuses::Speed::RunnerSpeedBonus;
using ::Vantor::Game::NavGraph::NavGraphAgent;

SlowableUnit* SlowableUnit::Of(engine::Collider2D& collider) {
  engine::SceneObject& object = collider.GetSceneObject();
  if (auto* unit = object.GetComponent<SlowableUnit>()) return unit;
  engine::Transform* parent = object.GetTransform().Parent();
  return parent ? parent->GetSceneObject().GetComponent<SlowableUnit>() : nullptr;
}

void SlowableUnit::Describe(engine::TypeDescription<SlowableUnit>& d) {
  d.Optional("minSpeed", &SlowableUnit::minSpeed);
  d.Optional("shieldBonus", &SlowableUnit::shieldBonus);
  d.Optional("luckyChance", &SlowableUnit::luckyChance);
}

void SlowableUnit::OnFirstFrame() {
  if (ActivePlayerFlag(BUBBLE_GUM)) {
    _immune = true;
    SetEnabled(false);
    return;
  }
  isLuckyGum = ActivePlayerFlag(LUCKY_BUBBLE_GUM);
  _agent = engine::Ref<NavGraphAgent>(GetSceneObject().GetComponent<NavGraphAgent>());
  _animator = engine::Ref<engine::Animator>(GetSceneObject().GetComponent<engine::Animator>());
  normalSpeed = _agent ? _agent->Speed() : 0.0f;
  boostedSpeed = 0.0f;
  EventManager::Instance()->AddEventListener<BonusEvent, &SlowableUnit::OnBonusEvent>(this);
  _listening = true;
}

void SlowableUnit::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<BonusEvent, &SlowableUnit::OnBonusEvent>(this);
}

void SlowableUnit::Play(const char* animatorState) {
  if (_animator) _animator->Play(animatorState);
}

void SlowableUnit::Enter() {
  EventManager::Instance()->DispatchEvent(DruidEvent(DruidEventType::Fire, nullptr));
  if (_immune || !_agent) return;
  if (isLuckyGum && engine::Random::Range(0, 100) < luckyChance) {
    engine::Log::Message("LuckyGum");
    return;
  }
  if (isShield) return;
  Play("Slow");
  if (state == UnitState::Boosted) {
    boostedSpeed = _agent->Speed();
    _agent->SetSpeed(std::min(minSpeed, _agent->SpeedBonus * _agent->Speed()));
    state = UnitState::BoostedInPortal;
  } else if (state == UnitState::Normal) {
    _agent->SetSpeed(minSpeed);
    state = UnitState::InPortal;
  }
}

void SlowableUnit::Exit() {
  if (_immune || !_agent) return;
  Play("Run");
  if (state == UnitState::BoostedInPortal) {
    _agent->SetSpeed(boostedSpeed);
    state = UnitState::Boosted;
  } else if (state == UnitState::InPortal) {
    _agent->SetSpeed(normalSpeed);
    state = UnitState::Normal;
  }
}

void SlowableUnit::OnBonusEvent(const BonusEvent& event) {
  const bool activated = event.EventSubtype() == BonusEventType::Activated;
  if (shieldBonus && event.Target() == shieldBonus) isShield = activated;
  if (!dynamic_cast<RunnerSpeedBonus*>(event.Target())) return;
  state = PortalableUnit::AfterRunnerBonus(state, activated);
  if (activated && boostedSpeed == 0.0f && _agent) boostedSpeed = _agent->Speed();
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::SlowableUnit, "SlowableUnit")
