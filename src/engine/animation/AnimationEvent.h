#pragma once

#include <string>

namespace engine {

template <class T>
class TypeDescription;

// A call at a normalised time (0..1) of a state: the method named `function`, registered through
// engine::Methods, of every behaviour on the animator's object that has one. The method's argument
// kind picks the parameter given: int, float or string (a bool gets "int parameter is not 0").
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;

  static void Describe(TypeDescription<AnimationEvent>& d);
};

}  // namespace engine
