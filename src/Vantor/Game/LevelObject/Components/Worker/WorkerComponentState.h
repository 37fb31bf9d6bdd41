#pragma once

#include <cstdint>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"

namespace Vantor::Game::Resources {
class Resource;
class WorkerResource;
}

namespace Vantor::Game::LevelObject::Components::Worker {

enum class WorkerComponentStateType : std::int32_t {
  Active = 0,  // available for new tasks
  Busy = 1,    // registered and counted, never taken as free
};

// Whether the worker is available or engaged in these level-object states, and which worker kind it
// counts as meanwhile.
class WorkerComponentState : public BaseComponentState<WorkerComponentStateType> {
 public:
  WorkerComponentState() = default;
  WorkerComponentState(LevelObjectStatesList states, WorkerComponentStateType type, const Resources::Resource* resource)
      : BaseComponentState(std::move(states), type), _resource(resource) {}

  // Authored fields: those of BaseComponentState and resource.
  static void Describe(engine::TypeDescription<WorkerComponentState>& d);

  const Resources::Resource* Resource() const { return _resource; }
  // The resource as a worker kind, or null when it is none. The assignment pass asks for it for
  // every free worker and every task: the cast is made once per resource.
  const Resources::WorkerResource* WorkerKind() const;

 private:
  const Resources::Resource* _resource = nullptr;
  mutable const Resources::Resource* _kindOf = nullptr;
  mutable const Resources::WorkerResource* _kind = nullptr;
  mutable bool _kindKnown = false;
};

}  // namespace Vantor::Game::LevelObject::Components::Worker
