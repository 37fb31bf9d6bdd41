#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/Components/Common/Areas/AbstractAreaComponent.h"
#include "Vantor/Game/LevelObject/Components/TaskCostModifier/TaskCostModifierComponent.h"
#include "Vantor/Game/LevelObject/Components/TaskCostModifierArea/TaskCostModifierAreaComponentState.h"

namespace Vantor::Game::LevelObject::Components::TaskCostModifierArea {

// At the end of its activation frame adds its state's costs to the tasks of the objects on its
// selected side, once; objects that come to match later get nothing from it. Switched off (or
// destroyed), it takes back what it added, and only that.
class TaskCostModifierAreaComponent
    : public Common::Areas::AbstractAreaComponent<TaskCostModifierAreaComponentState, TaskCostModifier::TaskCostModifierComponent> {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<TaskCostModifierAreaComponent>& d);

 protected:
  void OnActivationComplete() override;
  void DeactivateCurrentState() override;

 private:
  std::vector<engine::Ref<TaskCostModifier::TaskCostModifierComponent>> _modified;
};

}  // namespace Vantor::Game::LevelObject::Components::TaskCostModifierArea
