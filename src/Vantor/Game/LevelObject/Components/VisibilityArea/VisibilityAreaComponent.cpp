/*
 * Keeps visibility components informed of whether this area covers them. Activation and changes of
 * the circles both lead to UpdateAffectedObjects, which compares the components now covered with
 * those remembered from the last pass, then sends removals before additions. Deactivation
 * withdraws the area from the remembered components. Activation and deactivation each end with an
 * event for outside listeners, sent after the components have been told.
 */
#include "Vantor/Game/LevelObject/Components/VisibilityArea/VisibilityAreaComponent.h"

#include <algorithm>

#include "Vantor/Game/LevelObject/Components/VisibilityArea/VisibilityAreComponentEvent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::VisibilityArea {

void VisibilityAreaComponentState::Describe(engine::TypeDescription<VisibilityAreaComponentState>& d) {
  d.Base<AbstractAreaComponentState>();
  d.Optional("visibilityAreaEffect", &VisibilityAreaComponentState::_visibilityAreaEffect);
}

void VisibilityAreaComponent::Describe(engine::TypeDescription<VisibilityAreaComponent>& d) { d.Base<AbstractAreaComponent>(); }

VisibilityArea::VisibilityAreaEffect VisibilityAreaComponent::VisibilityAreaEffect() const {
  return CurrentState() ? CurrentState()->VisibilityAreaEffect() : VisibilityArea::VisibilityAreaEffect::Show;
}

// The components are updated before the event goes out, so a listener to Activate finds the area
// already applied.
void VisibilityAreaComponent::OnActivationComplete() {
  AbstractAreaComponent::OnActivationComplete();
  UpdateAffectedObjects();
  ::Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      VisibilityAreComponentEvent(VisibilityAreComponentEventType::Activate, this));
}

// With A and B remembered and B and C covered now, A gets RemoveArea, then B and C get AddArea. B
// is told again although it was covered before.
void VisibilityAreaComponent::UpdateAffectedObjects() {
  const std::vector<Visibility::VisibilityComponent*> current = AffectedComponents();
  const std::vector<engine::Ref<Visibility::VisibilityComponent>> last = _lastAffectedComponents;
  for (const auto& entry : last) {
    Visibility::VisibilityComponent* component = entry.Get();
    if (component && std::find(current.begin(), current.end(), component) == current.end()) component->RemoveArea(*this);
  }
  // The new set is stored before AddArea is called, so a deactivation set off by one of these
  // calls would already withdraw from the new components.
  _lastAffectedComponents.assign(current.begin(), current.end());
  for (Visibility::VisibilityComponent* component : current) component->AddArea(*this);
}

void VisibilityAreaComponent::DeactivateCurrentState() {
  AbstractAreaComponent::DeactivateCurrentState();
  // The set is kept as it stands: the next activation rebuilds it from the areas.
  const std::vector<engine::Ref<Visibility::VisibilityComponent>> last = _lastAffectedComponents;
  for (const auto& entry : last) {
    if (Visibility::VisibilityComponent* component = entry.Get()) component->RemoveArea(*this);
  }
  // Destruction also passes through here, and the event manager may be gone by then; in that case
  // the event is dropped.
  if (auto* bus = ::Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->DispatchEvent(VisibilityAreComponentEvent(VisibilityAreComponentEventType::Diactivate, this));
  }
}

}  // namespace Vantor::Game::LevelObject::Components::VisibilityArea

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::VisibilityArea::VisibilityAreaEffect, "VisibilityAreaEffect",
                     {{"Show", Vantor::Game::LevelObject::Components::VisibilityArea::VisibilityAreaEffect::Show},
                      {"Hide", Vantor::Game::LevelObject::Components::VisibilityArea::VisibilityAreaEffect::Hide}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::VisibilityArea::VisibilityAreaComponentState,
                       "VisibilityAreaComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::VisibilityArea::VisibilityAreaComponent, "VisibilityAreaComponent")
