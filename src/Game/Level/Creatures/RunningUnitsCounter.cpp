/*
 * Collects units as they announce themselves and recounts the running ones each time any unit
 * reports that it started running. Both subscriptions are made in OnFirstFrame and removed by key
 * in OnDestroyed.
 */
#include "Game/Level/Creatures/RunningUnitsCounter.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/Creatures/RunningUnit.h"
#include "Game/Meta/Achievements.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Level::Creatures {

engine::Callbacks<> RunningUnitsCounter::AchievementCompleteHandler;

void RunningUnitsCounter::Describe(engine::TypeDescription<RunningUnitsCounter>&) {}

void RunningUnitsCounter::OnFirstFrame() {
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (player && player->IsAchievementComplete(::Meta::Achievements::RUNNING_UNIT_3)) {
    GetSceneObject().GetWorld().Destroy(&GetSceneObject());
    return;
  }
  // The callbacks hold a reference instead of a bare this, so a call that comes after the counter
  // is gone does nothing.
  engine::Ref<RunningUnitsCounter> self(this);
  _spawnKey = RunningUnit::UnitSpawnHandler.Add([self](RunningUnit* unit) {
    if (RunningUnitsCounter* counter = self.Get()) counter->OnUnitSpawn(unit);
  });
  _changeKey = RunningUnit::UnitChangeStateHandler.Add([self]() {
    if (RunningUnitsCounter* counter = self.Get()) counter->OnUnitChangeState();
  });
}

void RunningUnitsCounter::OnDestroyed() {
  // Zero marks a subscription that was not made, as when the counter removed itself in
  // OnFirstFrame.
  if (_spawnKey != 0) RunningUnit::UnitSpawnHandler.Remove(_spawnKey);
  if (_changeKey != 0) RunningUnit::UnitChangeStateHandler.Remove(_changeKey);
  _spawnKey = _changeKey = 0;
}

void RunningUnitsCounter::OnUnitSpawn(RunningUnit* unit) {
  if (unit) runningUnits.emplace_back(unit);
}

void RunningUnitsCounter::OnUnitChangeState() {
  // Counted afresh, since units that stop running or disappear send no signal. The stored number
  // can therefore be out of date until the next start.
  runningUnitsCount = 0;
  for (const auto& unit : runningUnits) {
    if (const RunningUnit* running = unit.Get(); running && running->IsRunning()) ++runningUnitsCount;
  }
  // Only an exact match counts: going from 2 to 3 raises the event, going from 3 to 4 does not.
  if (runningUnitsCount == GoalCount) AchievementCompleteHandler.Raise();
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::RunningUnitsCounter, "RunningUnitsCounter")
