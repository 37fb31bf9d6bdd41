#pragma once

#include <cstdint>
#include <string>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"

namespace Vantor::Game::LevelObject::Components::Runner {

enum class RunnerStateType : std::int32_t {
  TaggedWaypoint = 0,  // walk to a place carrying an engine tag
  Task = 1,            // walk to the work point of the worker's current task
  Random = 2,          // not supported: an authoring error
  Idle = 3,            // stand
};

// Where the runner goes in these level-object states, and whether it unloads its backpack on arrival.
class RunnerComponentState : public BaseComponentState<RunnerStateType> {
 public:
  RunnerComponentState() = default;
  RunnerComponentState(LevelObjectStatesList states, RunnerStateType type, std::string targetWaypointTag = {},
                       bool clearBackpackOnArrival = false)
      : BaseComponentState(std::move(states), type),
        _targetWaypointTag(std::move(targetWaypointTag)),
        _clearBackpackOnArrival(clearBackpackOnArrival) {}

  // Authored fields: those of BaseComponentState, targetWaypointTag, clearBackpackOnArrival,
  // runToBlocker. A Random state is reported as unsupported.
  static void Describe(engine::TypeDescription<RunnerComponentState>& d);

  const std::string& TargetWaypointTag() const { return _targetWaypointTag; }
  bool ClearBackpackOnArrival() const { return _clearBackpackOnArrival; }
  // Authored but not used by the runner.
  bool RunToBlocker() const { return _runToBlocker; }

 private:
  std::string _targetWaypointTag;
  bool _clearBackpackOnArrival = false;
  bool _runToBlocker = false;
};

}  // namespace Vantor::Game::LevelObject::Components::Runner
