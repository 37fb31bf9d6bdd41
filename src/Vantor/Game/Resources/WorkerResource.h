#pragma once

#include <vector>

#include "Vantor/Game/Resources/Resource.h"

namespace Vantor::Game::Resources {

// A kind of worker. An active worker counts as one unit of its kind in the level's stock, and a
// change of its kind is applied again to every kind it can stand in for.
class WorkerResource : public Resource {
 public:
  // Authored fields: those of Resource and alsoCanActAs. The lists must form no cycle.
  static void Describe(engine::TypeDescription<WorkerResource>& d);

  const std::vector<const WorkerResource*>& AlsoCanActAs() const { return _alsoCanActAs; }
  void SetAlsoCanActAs(std::vector<const WorkerResource*> kinds) { _alsoCanActAs = std::move(kinds); }

  // This same kind, or one it can stand in for.
  bool CanActAS(const WorkerResource* workerResource) const;

 private:
  std::vector<const WorkerResource*> _alsoCanActAs;
};

}  // namespace Vantor::Game::Resources
