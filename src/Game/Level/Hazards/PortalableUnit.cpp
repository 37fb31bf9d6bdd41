#include "Game/Level/Hazards/PortalableUnit.h"

#include <algorithm>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/RunnerSpeedBonus.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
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

std::vector<engine::Ref<PortalableUnit>>& PortalableUnit::UnitsInPortals() {
  static std::vector<engine::Ref<PortalableUnit>> units;
  std::erase_if(units, [](const engine::Ref<PortalableUnit>& unit) { return !unit; });
  return units;
}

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

PortalableUnit* PortalableUnit::Of(engine::Collider2D& collider) {
  engine::SceneObject& object = collider.GetSceneObject();
  if (auto* unit = object.GetComponent<PortalableUnit>()) return unit;
  engine::Transform* parent = object.GetTransform().Parent();
  return parent ? parent->GetSceneObject().GetComponent<PortalableUnit>() : nullptr;
}

void PortalableUnit::Describe(engine::TypeDescription<PortalableUnit>&) {}

void PortalableUnit::OnFirstFrame() {
  _agent = engine::Ref<NavGraphAgent>(GetSceneObject().GetComponent<NavGraphAgent>());
  _animator = engine::Ref<engine::Animator>(GetSceneObject().GetComponent<engine::Animator>());
  normalSpeed = _agent ? _agent->Speed() : 0.0f;
  boostedSpeed = 0.0f;
  EventManager::Instance()->AddEventListener<BonusEvent, &PortalableUnit::OnBonusEvent>(this);
  _listening = true;
}

void PortalableUnit::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<BonusEvent, &PortalableUnit::OnBonusEvent>(this);
}

void PortalableUnit::Enter() {
  if (!_agent) return;
  if (state == UnitState::Normal) {
    _agent->SetSpeed(MAX_SPEED);
    SetUnitState(UnitState::InPortal);
  } else if (state == UnitState::Boosted) {
    boostedSpeed = _agent->Speed();
    _agent->SetSpeed(std::min(MAX_SPEED, _agent->SpeedBonus * _agent->Speed()));
    SetUnitState(UnitState::BoostedInPortal);
  }
}

void PortalableUnit::Exit() {
  if (!_agent) return;
  if (state == UnitState::BoostedInPortal) {
    _agent->SetSpeed(boostedSpeed);
    SetUnitState(UnitState::Boosted);
  } else if (state == UnitState::InPortal) {
    _agent->SetSpeed(normalSpeed);
    SetUnitState(UnitState::Normal);
  }
}

void PortalableUnit::SetUnitState(UnitState next) {
  const UnitState previous = state;
  state = next;
  if (!_animator) return;
  if ((previous == UnitState::Normal && next == UnitState::InPortal) ||
      (previous == UnitState::Boosted && next == UnitState::BoostedInPortal)) {
    _animator->Play("Invisible");
  } else if ((previous == UnitState::InPortal && next == UnitState::Normal) ||
             (previous == UnitState::BoostedInPortal && next == UnitState::Boosted)) {
    _animator->Play("Run");
  }
}

void PortalableUnit::OnBonusEvent(const BonusEvent& event) {
  if (!dynamic_cast<RunnerSpeedBonus*>(event.Target())) return;
  const bool activated = event.EventSubtype() == BonusEventType::Activated;
  SetUnitState(AfterRunnerBonus(state, activated));
  if (activated && boostedSpeed == 0.0f && _agent) boostedSpeed = _agent->Speed();
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::PortalableUnit, "PortalableUnit")
