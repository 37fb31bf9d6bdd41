/*
 * Loads, scales and tests a single task cost: loading reports an error for a cost that names no
 * resource, and the availability test compares the count with the stock of the current level.
 */
#include "Vantor/Game/TaskManagement/TaskCost.h"

#include <cmath>

#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/Resources/WorkerResource.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::TaskManagement {

void TaskCost::Describe(engine::TypeDescription<TaskCost>& d) {
  d.Field("resource", &TaskCost::_resource);
  d.Optional("resourceCount", &TaskCost::_resourceCount);
  d.Check([](const TaskCost& cost, const engine::ReadContext& where) {
    if (!cost._resource) where.At("resource").Error("names no resource");
  });
}

TaskCost::TaskCost(const TaskCost& cost, float modifier)
    : _resource(cost._resource),
      // nearbyint rounds in the default mode, to nearest with ties to even.
      _resourceCount(static_cast<int>(std::nearbyint(static_cast<float>(cost._resourceCount) * modifier))) {}

bool TaskCost::IsAvailable() const {
  auto* level = Level::Level::ExistingInstance();
  if (!level) return false;
  // The comparison is made in float, so a stock of 2.5 does not cover a cost of 3.
  return level->GetResourceCount(_resource) >= static_cast<float>(_resourceCount);
}

// A null resource gives false too, since dynamic_cast of a null pointer yields null.
bool TaskCost::IsWorkerCost() const { return dynamic_cast<const Resources::WorkerResource*>(_resource) != nullptr; }

}  // namespace Vantor::Game::TaskManagement

ENGINE_REGISTER_RECORD(Vantor::Game::TaskManagement::TaskCost, "TaskCost")
