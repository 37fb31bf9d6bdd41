#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/Meta/RewardForAchievement.h"
#include "engine/content/Asset.h"

namespace Meta {

// The money each achievement pays; an achievement has at most one entry (content check).
class RewardTable : public engine::Asset {
 public:
  // Authored fields: rewardForAchievements.
  static void Describe(engine::TypeDescription<RewardTable>& d);

  const std::vector<RewardForAchievement>& RewardForAchievements() const { return rewardForAchievements; }
  // Achievement value name → reward.
  std::map<std::string, float> GetDictionary() const;

  std::vector<RewardForAchievement> rewardForAchievements;
};

}  // namespace Meta
