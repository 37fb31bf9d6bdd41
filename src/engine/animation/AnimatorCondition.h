#pragma once

#include <string>

namespace engine {

template <class T>
class TypeDescription;

// If / IfNot: a bool is true (false) or a trigger is set (not set); Greater / Less: a float or an
// int against the threshold; Equals / NotEqual: an int against the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test of a parameter that a transition needs.
struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;

  int parameterIndex = -1;  // into the controller's parameters, set when loaded

  static void Describe(TypeDescription<AnimatorCondition>& d);
};

}  // namespace engine
