/*
 * Fills a fixed set of authored rows from the achievements it is given. For each row it asks the
 * active profile whether the achievement is won, and takes the pay of an unwon one from the reward
 * table. Show hides the rating prompt and Close lifts that again, so the two belong together.
 */
#include "Game/Meta/AchievementList.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Main/RateUsWindow.h"
#include "Game/Meta/AchievementInList.h"
#include "Game/Meta/RewardTable.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Meta {

void AchievementList::Describe(engine::TypeDescription<AchievementList>& d) {
  d.Optional("achievementLists", &AchievementList::achievementLists);
  d.Optional("rewardTable", &AchievementList::rewardTable);
  d.Optional("rateUsWindow", &AchievementList::_rateUsWindow);
}

void AchievementList::Show(const std::vector<Achievements>& achievements) {
  // Read afresh on each opening; without a table the map is empty and unwon rows offer 0.
  rewards = rewardTable ? rewardTable->GetDictionary() : std::map<std::string, float>{};
  GetSceneObject().SetActive(true);
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  for (std::size_t i = 0; i < achievementLists.size(); ++i) {
    AchievementInList* line = achievementLists[i].Get();
    if (!line) continue;
    // Row and achievement share one index: with 5 rows and 3 achievements, rows 3 and 4 are
    // hidden.
    if (i >= achievements.size()) {
      line->GetSceneObject().SetActive(false);
      continue;
    }
    const std::string key = AchievementName(achievements[i]);
    const std::string name = ::Vantor::Common::Localization::LocalizationManager::GetString(key);
    // Without an active profile, achievements are listed as unwon.
    const bool won = player && player->IsAchievementComplete(key);
    if (won) {
      line->Show(true, name);
    } else {
      const auto reward = rewards.find(key);
      // The cast drops any fraction, so a reward of 12.9 reads as 12.
      const int pay = reward == rewards.end() ? 0 : static_cast<int>(reward->second);
      line->Show(false, name + " (+<sprite=\"Money\" index=0> " + std::to_string(pay) + ")");
    }
  }
  if (::Main::RateUsWindow* rateUs = _rateUsWindow.Get()) rateUs->Hide();
}

void AchievementList::Close() {
  if (::Main::RateUsWindow* rateUs = _rateUsWindow.Get()) rateUs->UnHide();
  GetSceneObject().SetActive(false);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::AchievementList, "AchievementList")
ENGINE_REGISTER_METHOD(Meta::AchievementList, "Close", &Meta::AchievementList::Close)
