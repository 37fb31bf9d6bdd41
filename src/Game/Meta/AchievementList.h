#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/Meta/Achievements.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"

namespace Main {
class RateUsWindow;
}

namespace Meta {

class AchievementInList;
class RewardTable;

// The panel listing a group of achievements, won or still to win with their rewards. A list shorter
// than the panel's lines fills what it has and hides the other lines; a longer one shows as many as
// there are lines. While the list is open the map's rating prompt stays off the screen.
class AchievementList : public engine::Behaviour {
 public:
  // Authored fields: achievementLists, rewardTable, rateUsWindow.
  static void Describe(engine::TypeDescription<AchievementList>& d);

  void Show(const std::vector<Achievements>& achievements);
  void Close();

 private:
  std::vector<engine::Ref<AchievementInList>> achievementLists;
  const RewardTable* rewardTable = nullptr;
  engine::Ref<::Main::RateUsWindow> _rateUsWindow;
  std::map<std::string, float> rewards;
};

}  // namespace Meta
