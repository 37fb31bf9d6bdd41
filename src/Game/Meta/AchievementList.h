#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/Meta/Achievements.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"

namespace Meta {

class AchievementInList;
class RewardTable;

// The panel listing a group of achievements, won or still to win with their rewards. A list shorter
// than the panel's lines fills what it has and hides the other lines; a longer one shows as many as
// there are lines.
class AchievementList : public engine::Behaviour {
 public:
  // Authored fields: achievementLists, rewardTable.
  static void Describe(engine::TypeDescription<AchievementList>& d);

  void Show(const std::vector<Achievements>& achievements);
  void Close();

 private:
  std::vector<engine::Ref<AchievementInList>> achievementLists;
  const RewardTable* rewardTable = nullptr;
  std::map<std::string, float> rewards;
};

}  // namespace Meta
