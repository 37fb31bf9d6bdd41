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
  // The same resource and round(count × modifier), halves going to the even neighbour (2.5 → 2,
  // 3.5 → 4).
  TaskCost(const TaskCost& cost, float modifier);
  TaskCost(const TaskCost&) = default;
  TaskCost& operator=(const TaskCost&) = default;

  // Authored fields: resource (required), resourceCount.
  static void Describe(engine::TypeDescription<TaskCost>& d);

  const Resources::Resource* Resource() const { return _resource; }
  void SetResource(const Resources::Resource* resource) { _resource = resource; }
  int ResourceCount() const { return _resourceCount; }
  void SetResourceCount(int resourceCount) { _resourceCount = resourceCount; }
  // The level holds at least ResourceCount of the resource (false without a level). Worker kinds
  // count the workers present, busy or not.
  bool IsAvailable() const;
  bool IsWorkerCost() const;

 private:
  const Resources::Resource* _resource = nullptr;
  int _resourceCount = 0;
};

}  // namespace Vantor::Game::TaskManagement
