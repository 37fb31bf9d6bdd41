#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/Components/Common/Areas/AbstractAreaComponentState.h"
#include "Vantor/Game/TaskManagement/TaskCost.h"

namespace Vantor::Game::LevelObject::Components::TaskCostModifierArea {

// A cost-modifier area's state: the costs it adds to the tasks of the objects it acts on.
class TaskCostModifierAreaComponentState : public Common::Areas::AbstractAreaComponentState {
 public:
  // Authored fields: those of AbstractAreaComponentState, additionalCosts.
  static void Describe(engine::TypeDescription<TaskCostModifierAreaComponentState>& d);

  const std::vector<TaskManagement::TaskCost>& AdditionalCosts() const { return _additionalCosts; }

 private:
  std::vector<TaskManagement::TaskCost> _additionalCosts;
};

}  // namespace Vantor::Game::LevelObject::Components::TaskCostModifierArea
