#include "Vantor/Game/TaskManagement/Task.h"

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

}  // namespace Vantor::Game::TaskManagement

ENGINE_REGISTER_ENUM(Vantor::Game::TaskManagement::TaskTargetType, "TaskTargetType",
                     {{"TaskInitiator", Vantor::Game::TaskManagement::TaskTargetType::TaskInitiator},
                      {"LevelObjectWithTags", Vantor::Game::TaskManagement::TaskTargetType::LevelObjectWithTags},
                      {"PreviousTaskTarget", Vantor::Game::TaskManagement::TaskTargetType::PreviousTaskTarget}})
ENGINE_REGISTER_ASSET(Vantor::Game::TaskManagement::Task, "Task")
