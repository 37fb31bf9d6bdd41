#pragma once

#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// One piece of scenery shared by several levels: on the levels whose numbers are listed its sprite
// is drawn only outside the sprite masks, on the others it ignores them. Decided when it starts,
// from the running level's number.
class MaskSwitcher : public engine::Behaviour {
 public:
  // Authored fields: nums.
  static void Describe(engine::TypeDescription<MaskSwitcher>& d);
  void OnFirstFrame() override;
  void SetNums(std::vector<int> levelNumbers) { nums = std::move(levelNumbers); }

 private:
  std::vector<int> nums;
};

}  // namespace Level::Scripting
