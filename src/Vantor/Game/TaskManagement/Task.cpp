/*
 * Works out what an order costs on a given object and whether the level can pay for it.
 * GetCurrentCosts starts from the authored costs, scales them by the bonuses of the running level,
 * then adds the extra costs carried by the target. IsTaskAvailable walks that same list and asks
 * each cost about the stock. Both are const but share one mutable list, so the result of one call
 * lasts only until the next call of either.
 */
#include "Vantor/Game/TaskManagement/Task.h"

#include "Vantor/Game/Bonuses/TaskCostReduceBonus.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/TaskCostModifier/TaskCostModifierComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::TaskManagement {

void Task::Describe(engine::TypeDescription<Task>& d) {
  d.Optional("taskDescription", &Task::_taskDescription);
  d.Optional("taskCostsNew", &Task::_taskCostsNew);
  d.Optional("nextTask", &Task::_nextTask);
  d.Optional("targetType", &Task::_targetType);
  d.Optional("targetTags", &Task::_targetTags);
  d.Optional("targetPrefabId", &Task::_targetPrefabId);
  d.Optional("targetInstanceId", &Task::_targetInstanceId);
}

const std::vector<TaskCost>& Task::GetCurrentCosts(const LevelObject::LevelObject* targetLevelObject) const {
  // Without a level the factor stays 1, so the counts come out unreduced.
  float modifier = 1.0f;
  if (const auto* level = Level::Level::ExistingInstance()) {
    for (const auto* bonus : level->GetBonuses<Bonuses::TaskCostReduceBonus>()) {
      if (bonus->IsTaskAffected(this)) modifier *= bonus->CostModifier();
    }
  }
  _currentTaskCosts.clear();
  // The factors are multiplied first and each cost is rounded once: with two bonuses of 0.5 the
  // factor is 0.25, so a cost of 10 gives 2.5 and becomes 2.
  for (const TaskCost& cost : _taskCostsNew) _currentTaskCosts.emplace_back(cost, modifier);
  // Costs that areas added to the target object come after the task's own; bonuses reduce them too.
  // An object without a cost-modifier component adds nothing.
  if (targetLevelObject) {
    if (const auto* modifierComponent =
            targetLevelObject->GetSceneObject().GetComponent<LevelObject::Components::TaskCostModifier::TaskCostModifierComponent>()) {
      for (const TaskCost& cost : modifierComponent->AdditionalTaskCosts()) _currentTaskCosts.emplace_back(cost, modifier);
    }
  }
  return _currentTaskCosts;
}

bool Task::IsTaskAvailable(const LevelObject::LevelObject* targetLevelObject) const {
  for (const TaskCost& cost : GetCurrentCosts(targetLevelObject)) {
    // One cost that is not in stock is enough to refuse the task.
    if (!cost.IsAvailable()) return false;
  }
  return true;
}

}  // namespace Vantor::Game::TaskManagement

ENGINE_REGISTER_ENUM(Vantor::Game::TaskManagement::TaskTargetType, "TaskTargetType",
                     {{"TaskInitiator", Vantor::Game::TaskManagement::TaskTargetType::TaskInitiator},
                      {"LevelObjectWithTags", Vantor::Game::TaskManagement::TaskTargetType::LevelObjectWithTags},
                      {"PreviousTaskTarget", Vantor::Game::TaskManagement::TaskTargetType::PreviousTaskTarget}})
ENGINE_REGISTER_ASSET(Vantor::Game::TaskManagement::Task, "Task")
