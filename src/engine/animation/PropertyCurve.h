#pragma once

#include <string>
#include <vector>

namespace engine {

struct AnimatedProperty;
template <class T>
class TypeDescription;

// The keyed values of one animated float over a state, in seconds: linear between keys (or held
// until the next key with `step`), the first value before the first key and the last after the
// last. `path` names the object below the animator's one ("Body/Arm"; empty: the animator's object);
// `property` is a key of engine::AnimatedProperties.
struct PropertyCurve {
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    static void Describe(TypeDescription<Key>& d);
  };

  std::string path;
  std::string property;
  std::vector<Key> keys;
  bool step = false;

  const AnimatedProperty* target = nullptr;  // set when loaded

  float Evaluate(float time) const;
  static void Describe(TypeDescription<PropertyCurve>& d);
};

}  // namespace engine
