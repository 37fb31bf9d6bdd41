#pragma once

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Game::Resources {
class Resource;
}

namespace Vantor::Game::TaskManagement {

// One cost of a task: that many workers when the resource is a worker kind, else that amount of
// the resource.
class TaskCost {
 public:
  TaskCost() = default;
  TaskCost(const Resources::Resource* resource, int resourceCount) : _resource(resource), _resourceCount(resourceCount) {}

  // Authored fields: resource (required), resourceCount.
  static void Describe(engine::TypeDescription<TaskCost>& d);

  const Resources::Resource* Resource() const { return _resource; }
  void SetResource(const Resources::Resource* resource) { _resource = resource; }
  int ResourceCount() const { return _resourceCount; }
  void SetResourceCount(int resourceCount) { _resourceCount = resourceCount; }

 private:
  const Resources::Resource* _resource = nullptr;
  int _resourceCount = 0;
};

}  // namespace Vantor::Game::TaskManagement
