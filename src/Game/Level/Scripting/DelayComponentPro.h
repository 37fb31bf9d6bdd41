#pragma once

#include <string>
#include <vector>

#include "Game/Level/Scripting/OwnStateListener.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// Timed state changes given as pairs: when its own object enters an entry's first state (the first
// such entry with a delay above 0), it moves to the entry's second state once the delay has passed
// (game time). The second state "Destroy" removes the behaviour's scene object instead. As with
// DelayComponent, only a new matching entry cancels a pending wait.
class DelayComponentPro : public OwnStateListener {
 public:
  struct StateDelay {
    std::string State1;
    float Delay = 0.0f;
    std::string State2;
    static void Describe(engine::TypeDescription<StateDelay>& d);
    bool operator==(const StateDelay&) const = default;
  };

  // Authored fields: stateDelays.
  static void Describe(engine::TypeDescription<DelayComponentPro>& d);

  void OnCreated() override { StartListening(); }
  void OnDisabled() override { StopListening(); }

 protected:
  void OnOwnStateChanged(const std::string& stateName) override;

 private:
  engine::Routine WaitAndSwitch(float delay);

  std::vector<StateDelay> stateDelays;
  std::string nextState;
  engine::RoutineHandle _wait;
};

}  // namespace Level::Scripting
