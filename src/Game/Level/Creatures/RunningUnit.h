#pragma once

#include <string>

#include "Game/Level/Scripting/OwnStateListener.h"
#include "engine/Callbacks.h"
#include "engine/Routine.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Level::Creatures {

// A unit that runs about the level on its own. It reports itself to the running-units counter a
// moment after it starts, and whenever its level object enters `runningState` it says so.
//
//   {"type": "RunningUnit", "runningState": "Running"}
class RunningUnit : public ::Level::Scripting::OwnStateListener {
 public:
  static constexpr double SpawnDelay = 0.2;
  static engine::Callbacks<RunningUnit*> UnitSpawnHandler;
  static engine::Callbacks<> UnitChangeStateHandler;

  static void Describe(engine::TypeDescription<RunningUnit>& d);

  void OnFirstFrame() override;
  bool IsRunning() const { return isRunning; }

  std::string runningState;

 protected:
  void OnOwnStateChanged(const std::string& stateName) override;

 private:
  engine::Routine Announce();

  bool isRunning = false;
};

}  // namespace Level::Creatures
