#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer of an animator is playing. `normalizedTime` counts loops in its whole part (1.5 is
// halfway through the second loop) and goes past 1 on a state that holds its end.
struct AnimatorStateInfo {
  std::string name;
  int nameHash = 0;
  float length = 0.0f;
  bool loop = false;
  float speed = 1.0f;
  float normalizedTime = 0.0f;

  bool IsName(std::string_view stateName) const { return stateName == name; }
};

}  // namespace engine
