/*
 * Hands its state's costs to the affected components when activation completes and withdraws them
 * on deactivation. The area's own address is the source mark for both Modify and Remove, which is
 * how its costs are told apart. _modified holds the components reached, so withdrawal does not
 * depend on which ones match by then.
 */
#include "Vantor/Game/LevelObject/Components/TaskCostModifierArea/TaskCostModifierAreaComponent.h"

#include "Vantor/Game/LevelObject/Components/TaskCostModifierArea/TaskCostModifierAreaComponentEvent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::TaskCostModifierArea {

void TaskCostModifierAreaComponentState::Describe(engine::TypeDescription<TaskCostModifierAreaComponentState>& d) {
  d.Base<AbstractAreaComponentState>();
  d.Optional("additionalCosts", &TaskCostModifierAreaComponentState::_additionalCosts);
}

void TaskCostModifierAreaComponent::Describe(engine::TypeDescription<TaskCostModifierAreaComponent>& d) {
  d.Base<AbstractAreaComponent>();
}

void TaskCostModifierAreaComponent::OnActivationComplete() {
  AbstractAreaComponent::OnActivationComplete();
  _modified.clear();
  // With no affected component the loop does nothing, and Modified is still announced.
  for (TaskCostModifier::TaskCostModifierComponent* component : AffectedComponents()) {
    component->Modify(CurrentState()->AdditionalCosts(), this);
    // Recorded even if the component had no state and refused the costs; the later Remove then
    // changes nothing.
    _modified.emplace_back(component);
  }
  ::Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      TaskCostModifierAreaComponentEvent(TaskCostModifierAreaComponentEventType::Modified, this));
}

void TaskCostModifierAreaComponent::DeactivateCurrentState() {
  AbstractAreaComponent::DeactivateCurrentState();
  // Only the costs this area added go: another area's costs on the same object stay.
  for (const auto& entry : _modified) {
    // The component may be gone by now, or may have emptied its list on its own deactivation;
    // either way nothing is left to take back.
    if (auto* component = entry.Get()) component->Remove(this);
  }
  // Emptied so that a repeated deactivation has nothing to withdraw.
  _modified.clear();
}

}  // namespace Vantor::Game::LevelObject::Components::TaskCostModifierArea

ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::TaskCostModifierArea::TaskCostModifierAreaComponentState,
                       "TaskCostModifierAreaComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::TaskCostModifierArea::TaskCostModifierAreaComponent,
                          "TaskCostModifierAreaComponent")
