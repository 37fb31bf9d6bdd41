#pragma once

#include "Vantor/Common/Events/EventSubscription.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {
class Animator;
}
namespace Vantor::Game::NavGraph {
class NavGraphAgent;
}

namespace Level::Hazards {

// What a unit whose speed a hazard changes (a portal, bubble gum) holds on to from its first frame
// until it goes: its agent and its animator, and its BonusEvent subscription (a runner speed bonus
// changes the speed it gets back on leaving the hazard).
class HazardUnitLink {
 public:
  // The unit a collider belongs to: on the collider's own object, or on its parent when the
  // collider is the unit's feet (a child the pointer ignores, so that clicks reach what lies below).
  template <class TUnit>
  static TUnit* UnitOf(engine::Collider2D& collider) {
    engine::SceneObject& object = collider.GetSceneObject();
    if (auto* unit = object.GetComponent<TUnit>()) return unit;
    engine::Transform* parent = object.GetTransform().Parent();
    return parent ? parent->GetSceneObject().GetComponent<TUnit>() : nullptr;
  }

  // Finds the agent and the animator on the unit's object and subscribes onBonus; returns the
  // agent's speed then (0 without an agent), the speed the unit walks at outside hazards.
  template <class TUnit>
  float Start(TUnit& unit, void (TUnit::*onBonus)(const ::Vantor::Game::Bonuses::BonusEvent&)) {
    const float speed = Find(unit.GetSceneObject());
    _bonuses.Listen(&unit, onBonus);
    return speed;
  }
  void Stop() { _bonuses.Stop(); }

  ::Vantor::Game::NavGraph::NavGraphAgent* Agent() const { return _agent.Get(); }
  engine::Animator* Animator() const { return _animator.Get(); }

 private:
  float Find(engine::SceneObject& unit);

  engine::Ref<::Vantor::Game::NavGraph::NavGraphAgent> _agent;
  engine::Ref<engine::Animator> _animator;
  ::Vantor::Common::Events::EventSubscription<::Vantor::Game::Bonuses::BonusEvent> _bonuses;
};

}  // namespace Level::Hazards
