/*
 * Runs a staged quest whose authored stages are pairs of targetCount and reward, while its
 * progress lives in the active player's profile. The count is stored under questName and the stage
 * under questName plus "state", so changing the name starts the quest afresh. The quest
 * controllers feed AddCount, which on reaching the target pays through GiveMoney, moves on through
 * NextState and stores the count.
 */
#include "Game/Meta/QuestTable.h"

#include <algorithm>

#include "Game/Level/ActivePlayer.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Log.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"

namespace Meta {

engine::Callbacks<int, const engine::Sprite*>& QuestTable::QuestHandler() {
  // Built on first use, so it is ready whenever the first listener is added.
  static engine::Callbacks<int, const engine::Sprite*> handler;
  return handler;
}

void QuestTable::Describe(engine::TypeDescription<QuestTable>& d) {
  d.Field("questName", &QuestTable::questName);
  d.Optional("achievements", &QuestTable::achievements);
  d.Optional("moneyResource", &QuestTable::moneyResource);
  d.Optional("targetCount", &QuestTable::targetCount);
  d.Optional("reward", &QuestTable::reward);
  d.Optional("icon", &QuestTable::icon);
  d.Check([](const QuestTable& quest, const engine::ReadContext& where) {
    if (quest.targetCount.size() != quest.reward.size()) {
      where.At("reward").Error("needs one reward per target (" + std::to_string(quest.targetCount.size()) + ")");
    }
  });
}

std::string QuestTable::MoneyKey() const { return moneyResource ? moneyResource->Name() : std::string("Money"); }

// A quest that lists no achievements is unlocked from the start, as 0 equals 0; one that lists
// some stays locked while there is no active player.
bool QuestTable::IsUnlocked() const { return GetUnlockedAchievementsCount() == static_cast<int>(achievements.size()); }

int QuestTable::GetUnlockedAchievementsCount() const {
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (!player) return 0;
  return static_cast<int>(std::count_if(achievements.begin(), achievements.end(),
                                        [player](Achievements a) { return player->IsAchievementComplete(a); }));
}

int QuestTable::GetState() const {
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  const int stored = player ? static_cast<int>(player->GetPersistentResourceCount(questName + "state")) : 0;
  const int last = static_cast<int>(targetCount.size()) - 1;
  // Keeps a stored stage usable if the list has become shorter: with three targets a stored 5
  // reads as 2. With no targets it is 0, which the getters below still check against the list
  // size.
  return std::clamp(stored, 0, std::max(last, 0));
}

int QuestTable::GetCount() const {
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  return player ? static_cast<int>(player->GetPersistentResourceCount(questName)) : 0;
}

int QuestTable::GetTargetCount() const {
  const auto stage = static_cast<std::size_t>(GetState());
  return stage < targetCount.size() ? targetCount[stage] : 0;
}

int QuestTable::GetReward() const {
  const auto stage = static_cast<std::size_t>(GetState());
  return stage < reward.size() ? reward[stage] : 0;
}

float QuestTable::GetProgress() const {
  const int target = GetTargetCount();
  if (target <= 0) return 0.0f;
  return static_cast<float>(GetCount()) / static_cast<float>(target);
}

std::string QuestTable::GetStringState() const {
  return std::to_string(GetCount()) + " / " + std::to_string(GetTargetCount());
}

int QuestTable::AddCount(int delta) const {
  if (!IsUnlocked() || targetCount.empty()) return 0;
  ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (!player) return 0;
  int count = GetCount() + delta;
  const int stage = GetState();
  int pay = 0;
  // With targets 5 and 10, a count of 4 in the first stage plus 3 makes 7, which pays the first
  // reward and starts the second stage at 0. One call pays one stage at most, however large delta
  // is.
  if (count >= targetCount[static_cast<std::size_t>(stage)]) {
    // Read before NextState, since GetReward goes by the stored stage.
    pay = GetReward();
    GiveMoney(stage);
    NextState();
    // What went past the target is not carried into the next stage.
    count = 0;
  }
  // Looked up again because GiveMoney has run the handler's listeners since the first lookup.
  if ((player = ::Level::ActivePlayer())) player->SavePersistentResourceCount(questName, static_cast<float>(count));
  return pay;
}

void QuestTable::GiveMoney(int state) const {
  const auto stage = static_cast<std::size_t>(state);
  const int pay = stage < reward.size() ? reward[stage] : 0;
  engine::Log::Message("GiveMoney " + std::to_string(pay));
  if (::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer()) {
    const int money = static_cast<int>(player->GetPersistentResourceCount(MoneyKey()));
    player->SavePersistentResourceCount(MoneyKey(), static_cast<float>(money + pay));
  }
  // Raised even when the pay is 0 or no player is active.
  QuestHandler().Raise(pay, icon);
}

void QuestTable::NextState() const {
  ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (!player) return;
  const int last = static_cast<int>(targetCount.size()) - 1;
  // The last stage repeats: with three targets the stage goes 0, 1, 2 and then stays at 2, so its
  // reward is paid each time its target is reached again.
  player->SavePersistentResourceCount(questName + "state", static_cast<float>(std::min(GetState() + 1, std::max(last, 0))));
}

}  // namespace Meta

ENGINE_REGISTER_ASSET(Meta::QuestTable, "QuestTable")
