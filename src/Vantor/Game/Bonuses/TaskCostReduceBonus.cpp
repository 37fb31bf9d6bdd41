/*
 * Holds a cost modifier together with the tasks it applies to, and registers the bonus as an
 * asset.
 */
#include "Vantor/Game/Bonuses/TaskCostReduceBonus.h"

#include <algorithm>

#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses {

void TaskCostReduceBonus::Describe(engine::TypeDescription<TaskCostReduceBonus>& d) {
  d.Base<Bonus>();
  d.Field("costModifier", &TaskCostReduceBonus::_costModifier);
  d.Optional("affectedTasks", &TaskCostReduceBonus::_affectedTasks);
}

// Compares pointers. An empty list matches no task, rather than every task, so the modifier then
// applies to nothing.
bool TaskCostReduceBonus::IsTaskAffected(const TaskManagement::Task* task) const {
  return std::find(_affectedTasks.begin(), _affectedTasks.end(), task) != _affectedTasks.end();
}

}  // namespace Vantor::Game::Bonuses

ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::TaskCostReduceBonus, "TaskCostReduceBonus")
