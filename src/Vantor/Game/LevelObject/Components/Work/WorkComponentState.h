#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"
#include "Vantor/Game/Resources/ResourceValue.h"

namespace Vantor::Game::LevelObject::Components::Work {

// When the work of a state starts.
enum class WorkStateType : std::int32_t {
  WorkStartsWithOneWorker = 0,             // one assigned worker arrived; speed grows with arrivals
  WorkStartsWithoutWorkers = 1,            // at once, with or without a task
  WorkStartsWithAllWorkers = 2,            // every needed worker arrived
  WorkStartsWithSpecificWorkersCount = 3,  // at least WorkersCount arrived
};

// How long the work of these level-object states takes, when it starts, and what the first,
// second, third … arriving worker carries away when it completes.
class WorkComponentState : public BaseComponentState<WorkStateType> {
 public:
  // What one arriving worker carries away.
  class ResourcesForWorker {
   public:
    ResourcesForWorker() = default;
    explicit ResourcesForWorker(std::vector<Resources::ResourceValue> values) : _resourceValues(std::move(values)) {}
    // Authored fields: resourceValues.
    static void Describe(engine::TypeDescription<ResourcesForWorker>& d);
    const std::vector<Resources::ResourceValue>& ResourceValues() const { return _resourceValues; }

   private:
    std::vector<Resources::ResourceValue> _resourceValues;
  };

  WorkComponentState() = default;
  WorkComponentState(LevelObjectStatesList states, WorkStateType type, float workTime,
                     std::vector<ResourcesForWorker> resourcesForWorkers = {}, int workersCount = 0)
      : BaseComponentState(std::move(states), type),
        _workTime(workTime),
        _resourceValuesForWorkers(std::move(resourcesForWorkers)),
        _workersCount(workersCount) {}

  // Authored fields: those of BaseComponentState, workTime, resourceValuesForWorkers, workersCount.
  // A work time of 0 or less is warned about: such work completes at its first step.
  static void Describe(engine::TypeDescription<WorkComponentState>& d);

  // Seconds of game time at speed 1.
  float WorkTime() const { return _workTime; }
  int WorkersCount() const { return _workersCount; }
  bool HasResourcesForWorkers() const { return !_resourceValuesForWorkers.empty(); }
  // The goods of the worker at `workerIndex` (from 0) times `resourceCountModifier`: the authored
  // list itself when the modifier is 1, a new list otherwise (valid until the next call); none beyond the authored entries.
  const std::vector<Resources::ResourceValue>* GetResourcesForWorker(int workerIndex, float resourceCountModifier);
  // Every entry's values, each record once (by identity), made on first use and kept.
  const std::vector<const Resources::ResourceValue*>& GetAllResourcesForWorkers();

 private:
  float _workTime = 0.0f;
  std::vector<ResourcesForWorker> _resourceValuesForWorkers;
  int _workersCount = 0;
  std::optional<std::vector<const Resources::ResourceValue*>> _allResourcesForWorkers;
  // The scaled list handed out last; valid until the next request.
  std::vector<Resources::ResourceValue> _lastScaled;
};

}  // namespace Vantor::Game::LevelObject::Components::Work
