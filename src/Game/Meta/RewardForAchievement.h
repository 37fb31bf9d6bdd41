#pragma once

#include <cstdint>

#include "Game/Meta/Achievements.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Meta {

// The money one achievement pays.
class RewardForAchievement {
 public:
  // Authored fields: achievement, reward.
  static void Describe(engine::TypeDescription<RewardForAchievement>& d);

  Achievements achievement = Achievements::LEAVE_STONES_3;
  std::int32_t reward = 0;
};

}  // namespace Meta
