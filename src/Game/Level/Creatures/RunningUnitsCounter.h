#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Level::Creatures {

class RunningUnit;

// Watches the level's running units; the moment exactly three of them run at once it raises
// AchievementCompleteHandler (the achievement counter pays RUNNING_UNIT_3). A player who has that
// achievement already has nothing to count: the counter removes itself.
//
//   {"name": "RunningUnitsCounter", "components": [{"type": "RunningUnitsCounter"}]}
class RunningUnitsCounter : public engine::Behaviour {
 public:
  static constexpr int GoalCount = 3;
  static engine::Callbacks<> AchievementCompleteHandler;

  static void Describe(engine::TypeDescription<RunningUnitsCounter>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  int RunningUnitsCount() const { return runningUnitsCount; }

 private:
  void OnUnitSpawn(RunningUnit* unit);
  void OnUnitChangeState();

  std::vector<engine::Ref<RunningUnit>> runningUnits;
  int runningUnitsCount = 0;
  int _spawnKey = 0;
  int _changeKey = 0;
};

}  // namespace Level::Creatures
