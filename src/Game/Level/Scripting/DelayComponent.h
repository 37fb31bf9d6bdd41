#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Scripting {

// A timed chain of states on its own level object. The list reads as a chain: when the object
// enters an entry's state and that entry's delay is above 0, the object moves on to the next
// entry's state once the delay has passed (game time); the last entry's delay is never used.
// A wait runs to its end even when the object meanwhile enters a state without an entry; only a
// new matching entry replaces it.
class DelayComponent : public engine::Behaviour {
 public:
  struct StateDelay {
    std::string State;
    float Delay = 0.0f;
    static void Describe(engine::TypeDescription<StateDelay>& d);
    bool operator==(const StateDelay&) const = default;
  };

  // Authored fields: stateDelays.
  static void Describe(engine::TypeDescription<DelayComponent>& d);

  void OnFirstFrame() override;
  void OnDisabled() override;

  const std::string& NextState() const { return nextState; }

 private:
  void OnLevelObjectEvent(const Vantor::Game::LevelObject::LevelObjectEvent& event);
  engine::Routine WaitAndSwitch(float delay);
  void StopListening();

  std::vector<StateDelay> stateDelays;
  std::string nextState;
  engine::Ref<Vantor::Game::LevelObject::LevelObject> _levelObject;
  engine::RoutineHandle _wait;
  bool _listening = false;
};

}  // namespace Level::Scripting
