#include "Vantor/Game/TaskManagement/TaskCost.h"

#include "Vantor/Game/Resources/Resource.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::TaskManagement {

void TaskCost::Describe(engine::TypeDescription<TaskCost>& d) {
  d.Field("resource", &TaskCost::_resource);
  d.Optional("resourceCount", &TaskCost::_resourceCount);
  d.Check([](const TaskCost& cost, const engine::ReadContext& where) {
    if (!cost._resource) where.At("resource").Error("names no resource");
  });
}

}  // namespace Vantor::Game::TaskManagement

ENGINE_REGISTER_RECORD(Vantor::Game::TaskManagement::TaskCost, "TaskCost")
