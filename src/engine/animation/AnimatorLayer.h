#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

// A state machine of an animator: its states, the one it starts in (`defaultState`, or the first),
// and the transitions that may leave any state.
struct AnimatorLayer {
  std::string name;
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;

  int defaultIndex = 0;  // set when loaded

  int FindState(int hash) const;
  static void Describe(TypeDescription<AnimatorLayer>& d);
};

}  // namespace engine
