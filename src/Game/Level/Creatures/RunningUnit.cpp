/*
 * Announces the unit once after a short delay and then signals each reported entry into
 * runningState; leaving that state only clears isRunning.
 */
#include "Game/Level/Creatures/RunningUnit.h"

#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Level::Creatures {

engine::Callbacks<RunningUnit*> RunningUnit::UnitSpawnHandler;
engine::Callbacks<> RunningUnit::UnitChangeStateHandler;

void RunningUnit::Describe(engine::TypeDescription<RunningUnit>& d) { d.Field("runningState", &RunningUnit::runningState); }

void RunningUnit::OnFirstFrame() { StartRoutine(Announce()); }

engine::Routine RunningUnit::Announce() {
  // The delay lets RunningUnitsCounter subscribe in its own first frame; a unit announced earlier
  // would be missing from its list.
  co_await engine::RealSeconds(SpawnDelay);
  StartListening();
  UnitSpawnHandler.Raise(this);
}

void RunningUnit::OnOwnStateChanged(const std::string& stateName) {
  // Updated before the raise, because the counter reads IsRunning() inside the callback.
  isRunning = stateName == runningState;
  if (isRunning) UnitChangeStateHandler.Raise();
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::RunningUnit, "RunningUnit")
