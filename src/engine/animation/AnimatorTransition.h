#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

// A way out of a state (or, among a layer's any-state transitions, out of every other state) to
// the state named `to`, taken at once when every condition holds and, with `hasExitTime`, when the
// state's normalised time reaches `exitTime` (for a looping state and an exit time below 1: when it
// passes that point of any loop). Triggers its conditions test are reset when it is taken.
struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;

  int toIndex = -1;  // into the layer's states, set when loaded

  static void Describe(TypeDescription<AnimatorTransition>& d);
};

}  // namespace engine
