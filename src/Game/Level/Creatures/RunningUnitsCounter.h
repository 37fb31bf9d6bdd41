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

// Watches the level's running units and raises AchievementCompleteHandler whenever exactly three
// of them run at once. A player who already has that achievement needs no counter: it removes
// itself. Units destroyed meanwhile drop out.
class RunningUnitsCounter : public engine::Behaviour {
 public:
  static constexpr int RunningForAchievement = 3;

  static engine::Callbacks<> AchievementCompleteHandler;

  // No authored fields.
  static void Describe(engine::TypeDescription<RunningUnitsCounter>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  int RunningUnitsCount() const { return runningUnitsCount; }
  size_t Watched() const { return runningUnits.size(); }

  std::vector<engine::Ref<RunningUnit>> runningUnits;
  int runningUnitsCount = 0;

 private:
  void OnChange();

  int _spawnKey = 0;
  int _changeKey = 0;
};

}  // namespace Level::Creatures
