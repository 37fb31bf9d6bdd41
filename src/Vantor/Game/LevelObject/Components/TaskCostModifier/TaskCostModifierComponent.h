#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/Common/Areas/IComponentAffectedByArea.h"
#include "Vantor/Game/LevelObject/Components/TaskCostModifier/TaskCostModifierComponentState.h"
#include "Vantor/Game/TaskManagement/TaskCost.h"

namespace Vantor::Game::LevelObject::Components::TaskCostModifier {

// The extra costs that cost-modifier areas put on the tasks of its level object; a task's current
// costs (Task::GetCurrentCosts) append them after its own. Each added cost remembers the area that
// added it, so an area switched off takes back only its own.
class TaskCostModifierComponent : public BaseComponent<TaskCostModifierComponentState, TaskCostModifierComponentStateType>,
                                  public Common::Areas::IComponentAffectedByArea {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<TaskCostModifierComponent>& d);

  engine::Vector3 AffectedPoint() const override { return GetSceneObject().GetTransform().Position(); }
  const std::vector<TaskManagement::TaskCost>& AdditionalTaskCosts() const { return _additionalTaskCosts; }

  // Appends the costs, only while the component has a state; `source` names who added them.
  void Modify(const std::vector<TaskManagement::TaskCost>& additionalTaskCosts, const void* source = nullptr);
  // Takes back the costs that `source` added.
  void Remove(const void* source);
  // Empties every extra cost.
  void Clear();

 protected:
  void ActivateCurrentState() override {}
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override { Clear(); }

 private:
  std::vector<TaskManagement::TaskCost> _additionalTaskCosts;
  std::vector<const void*> _sources;  // parallel to _additionalTaskCosts
};

}  // namespace Vantor::Game::LevelObject::Components::TaskCostModifier
