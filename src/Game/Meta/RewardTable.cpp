/*
 * Reads the list of achievement rewards, reports repeated achievements as content errors and turns
 * the list into a map.
 */
#include "Game/Meta/RewardTable.h"

#include <set>

#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"

namespace Meta {

void RewardTable::Describe(engine::TypeDescription<RewardTable>& d) {
  d.Optional("rewardForAchievements", &RewardTable::rewardForAchievements);
  d.Check([](const RewardTable& table, const engine::ReadContext& where) {
    std::set<Achievements> seen;
    for (std::size_t i = 0; i < table.rewardForAchievements.size(); ++i) {
      // The insert fails for a value already in the set, so entries A, B, A report index 2, the
      // repeat.
      if (!seen.insert(table.rewardForAchievements[i].achievement).second) {
        where.At("rewardForAchievements").At(i).Error(
            "a second reward for " + AchievementName(table.rewardForAchievements[i].achievement));
      }
    }
  });
}

std::map<std::string, float> RewardTable::GetDictionary() const {
  std::map<std::string, float> rewards;
  for (const RewardForAchievement& entry : rewardForAchievements) {
    // Assignment overwrites: if an achievement were listed twice, the later reward would win.
    rewards[AchievementName(entry.achievement)] = static_cast<float>(entry.reward);
  }
  return rewards;
}

}  // namespace Meta

ENGINE_REGISTER_ASSET(Meta::RewardTable, "RewardTable")
