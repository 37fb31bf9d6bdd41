#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorTransition.h"
#include "engine/animation/PropertyCurve.h"

namespace engine {

class Asset;

// One animation of a layer: `length` seconds long (0 is allowed: it is at its end at once),
// looping or held at its end, played at `speed`. It shows sprite frames (sprite asset ids, evenly
// spaced over the length, on the ISpriteTarget of the object at `framesPath`) and/or keyed floats.
struct AnimatorState {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  float speed = 1.0f;
  std::vector<const Asset*> frames;
  std::string framesPath;
  std::vector<PropertyCurve> properties;
  std::vector<AnimationEvent> events;
  std::vector<AnimatorTransition> transitions;

  int hash = 0;  // Animator::StringToHash(name), set when loaded

  static void Describe(TypeDescription<AnimatorState>& d);
};

}  // namespace engine
