/*
 * Holds which worker kinds can stand in for which others, and reports authored lists that lead
 * back to their owner. The check follows the lists through further kinds, while CanActAS looks
 * only at the worker's own list.
 */
#include "Vantor/Game/Resources/WorkerResource.h"

#include <algorithm>
#include <string>

#include "engine/content/Registration.h"

namespace Vantor::Game::Resources {
namespace {
// Whether the stand-in lists lead from `from` back to `start`.
bool LeadsBackTo(const WorkerResource& from, const WorkerResource& start, std::vector<const WorkerResource*>& seen) {
  for (const WorkerResource* next : from.AlsoCanActAs()) {
    if (!next) continue;
    if (next == &start) return true;
    // Each kind is followed once, which ends the walk on a cycle that bypasses `start`. With A
    // listing B, B listing C and C listing B, a walk from A skips the second B and returns false.
    if (std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
    seen.push_back(next);
    if (LeadsBackTo(*next, start, seen)) return true;
  }
  return false;
}
}  // namespace

void WorkerResource::Describe(engine::TypeDescription<WorkerResource>& d) {
  d.Base<Resource>();
  d.Optional("alsoCanActAs", &WorkerResource::_alsoCanActAs);
  d.Check([](const WorkerResource& worker, const engine::ReadContext& where) {
    for (size_t i = 0; i < worker._alsoCanActAs.size(); ++i) {
      if (!worker._alsoCanActAs[i]) where.At("alsoCanActAs").At(i).Error("names no worker resource");
    }
    std::vector<const WorkerResource*> seen;
    if (LeadsBackTo(worker, worker, seen)) {
      where.At("alsoCanActAs").Error("the worker kinds it can stand in for lead back to \"" + worker.Id() + "\"");
    }
  });
}

bool WorkerResource::CanActAS(const WorkerResource* workerResource) const {
  if (!workerResource) return false;
  // Direct entries only: if A lists B and B lists C, A cannot act as C unless it lists C too.
  return workerResource == this ||
         std::find(_alsoCanActAs.begin(), _alsoCanActAs.end(), workerResource) != _alsoCanActAs.end();
}

}  // namespace Vantor::Game::Resources

ENGINE_REGISTER_ASSET(Vantor::Game::Resources::WorkerResource, "WorkerResource")
