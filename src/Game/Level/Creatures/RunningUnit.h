#pragma once

#include <string>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Creatures {

// A unit whose running the running-units counter watches: it is running while its level object is
// in runningState. It announces itself 0.2 s of real time after it starts, when every counter of
// the level is listening.
class RunningUnit : public engine::Behaviour {
 public:
  static constexpr double AnnounceDelay = 0.2;

  static engine::Callbacks<RunningUnit*> UnitSpawnHandler;
  static engine::Callbacks<> UnitChangeStateHandler;

  // Authored fields: runningState.
  static void Describe(engine::TypeDescription<RunningUnit>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  bool IsRunning() const { return isRunning; }

  std::string runningState;
  bool isRunning = false;

 private:
  engine::Routine Announce();
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);

  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _levelObject;
  bool _listening = false;
};

}  // namespace Level::Creatures
