#include "Game/Level/Creatures/RunningUnitsCounter.h"

#include <algorithm>

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/Creatures/RunningUnit.h"
#include "Game/Meta/Achievements.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

engine::Callbacks<> RunningUnitsCounter::AchievementCompleteHandler;

void RunningUnitsCounter::Describe(engine::TypeDescription<RunningUnitsCounter>&) {}

void RunningUnitsCounter::OnFirstFrame() {
  const auto* player = ActivePlayer();
  if (player && player->IsAchievementComplete(::Meta::Achievements::RUNNING_UNIT_3)) {
    GetSceneObject().GetWorld().Destroy(&GetSceneObject());
    return;
  }
  engine::Ref<RunningUnitsCounter> self(this);
  _spawnKey = RunningUnit::UnitSpawnHandler.Add([self](RunningUnit* unit) {
    if (RunningUnitsCounter* counter = self.Get(); counter && unit) counter->runningUnits.emplace_back(unit);
  });
  _changeKey = RunningUnit::UnitChangeStateHandler.Add([self]() {
    if (RunningUnitsCounter* counter = self.Get()) counter->OnChange();
  });
}

void RunningUnitsCounter::OnDestroyed() {
  if (_spawnKey != 0) RunningUnit::UnitSpawnHandler.Remove(_spawnKey);
  if (_changeKey != 0) RunningUnit::UnitChangeStateHandler.Remove(_changeKey);
  _spawnKey = _changeKey = 0;
}

void RunningUnitsCounter::OnChange() {
  std::erase_if(runningUnits, [](const engine::Ref<RunningUnit>& unit) { return !unit; });
  runningUnitsCount = static_cast<int>(std::count_if(runningUnits.begin(), runningUnits.end(), [](const auto& unit) { return unit->IsRunning(); }));
  if (runningUnitsCount == RunningForAchievement) AchievementCompleteHandler.Raise();
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::RunningUnitsCounter, "RunningUnitsCounter")
