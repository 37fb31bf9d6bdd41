/*
 * Keeps extra task costs together with a mark of who added each. _additionalTaskCosts and _sources
 * run in parallel, entry i of one belonging to entry i of the other, so Modify, Remove and Clear
 * change both in step. Sources are compared by address only and never dereferenced.
 */
#include "Vantor/Game/LevelObject/Components/TaskCostModifier/TaskCostModifierComponent.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::TaskCostModifier {

void TaskCostModifierComponent::Describe(engine::TypeDescription<TaskCostModifierComponent>& d) { d.Base<BaseComponent>(); }

void TaskCostModifierComponent::Modify(const std::vector<TaskManagement::TaskCost>& additionalTaskCosts, const void* source) {
  // Costs refused here are not kept for later, and a Remove for them simply finds nothing.
  if (!CurrentState()) return;
  for (const TaskManagement::TaskCost& cost : additionalTaskCosts) {
    _additionalTaskCosts.push_back(cost);
    _sources.push_back(source);
  }
}

void TaskCostModifierComponent::Remove(const void* source) {
  // Closes the gaps in place and keeps the order. With sources A, B, A and A removed, entry 1
  // moves to 0, kept ends at 1 and both lists shrink to one entry. kept never passes i, so no
  // unread entry is overwritten.
  size_t kept = 0;
  for (size_t i = 0; i < _additionalTaskCosts.size(); ++i) {
    if (_sources[i] == source) continue;
    _additionalTaskCosts[kept] = _additionalTaskCosts[i];
    _sources[kept] = _sources[i];
    ++kept;
  }
  _additionalTaskCosts.resize(kept);
  _sources.resize(kept);
}

void TaskCostModifierComponent::Clear() {
  _additionalTaskCosts.clear();
  _sources.clear();
}

}  // namespace Vantor::Game::LevelObject::Components::TaskCostModifier

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::TaskCostModifier::TaskCostModifierComponentStateType,
                     "TaskCostModifierComponentStateType",
                     {{"Base", Vantor::Game::LevelObject::Components::TaskCostModifier::TaskCostModifierComponentStateType::Base}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::TaskCostModifier::TaskCostModifierComponentState,
                       "TaskCostModifierComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::TaskCostModifier::TaskCostModifierComponent, "TaskCostModifierComponent")
