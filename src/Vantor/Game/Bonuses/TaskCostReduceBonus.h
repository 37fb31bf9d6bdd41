#pragma once

#include <vector>

#include "Vantor/Game/Bonuses/Bonus.h"

namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Vantor::Game::Bonuses {

// While active, the costs of the affected tasks are multiplied by the product of the modifiers of
// all such bonuses, then rounded.
class TaskCostReduceBonus : public Bonus {
 public:
  // Authored fields: those of Bonus, costModifier and affectedTasks.
  static void Describe(engine::TypeDescription<TaskCostReduceBonus>& d);

  float CostModifier() const { return _costModifier; }
  bool IsTaskAffected(const TaskManagement::Task* task) const;

  // For bonuses made in code.
  void SetCostModifier(float costModifier) { _costModifier = costModifier; }
  void SetAffectedTasks(std::vector<const TaskManagement::Task*> tasks) { _affectedTasks = std::move(tasks); }

 private:
  float _costModifier = 1.0f;
  std::vector<const TaskManagement::Task*> _affectedTasks;
};

}  // namespace Vantor::Game::Bonuses
