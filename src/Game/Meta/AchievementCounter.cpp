/*
 * Watches events and callback lists from the level, the shop and the worn sets, and turns them
 * into achievements that pay money. OnFirstFrame loads the rewards and the level config before it
 * calls Listen, so both are in place when a handler runs. A handler may raise a counter in the
 * player's profile or test a condition directly, and a win then goes through CompleteAchievement,
 * which records and pays it. Wins gather in completedAchievements until a level ends or an item is
 * selected, when ShowAchievements passes them to the windows controller.
 */
#include "Game/Meta/AchievementCounter.h"

#include "Game/Level/Creatures/RunningUnitsCounter.h"
#include "Game/Level/Puzzles/CombinationLock.h"
#include "Game/Meta/MetaAbilityController.h"
#include "Game/Meta/ShopWindow.h"

#include <algorithm>

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/Puzzles/CombinationLock.h"
#include "Game/Meta/AchievementWindowsController.h"
#include "Game/Meta/MetaAbilityController.h"
#include "Game/Meta/MetaObject.h"
#include "Game/Meta/RewardTable.h"
#include "Game/Meta/ShopWindow.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Meta {

namespace {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::TaskManagement::TaskInQueueEvent;
using ::Vantor::Game::TaskManagement::TaskManagerEventType;

// Adds one to a profile counter; true when it now stands exactly at `threshold`.
template <class TGet, class TSet>
bool AchievementCounterRaise(::Profile::KestraPlayerProfile& player, TGet get, TSet set, int threshold) {
  // Equality makes the threshold fire on one step only: with 10, a stored 9 becomes 10 and answers
  // true, while the next call stores 11 and answers false. The counter goes on rising after the
  // win.
  const int value = (player.*get)() + 1;
  (player.*set)(value);
  return value == threshold;
}

}  // namespace

void AchievementCounter::Describe(engine::TypeDescription<AchievementCounter>& d) {
  d.Optional("rewardTable", &AchievementCounter::rewardTable);
  d.Optional("bridgeTasks", &AchievementCounter::bridgeTasks);
  d.Optional("warriorTask", &AchievementCounter::warriorTask);
  d.Optional("portalTask", &AchievementCounter::portalTask);
  d.Optional("mouseTask", &AchievementCounter::mouseTask);
  d.Optional("sandglassTask", &AchievementCounter::sandglassTask);
  d.Optional("level14ColumnResource", &AchievementCounter::level14ColumnResource);
}

void AchievementCounter::OnFirstFrame() {
  // The table is optional; an achievement without an entry in rewards still completes but pays 0.
  if (rewardTable) rewards = rewardTable->GetDictionary();
  if (auto* level = ::Level::KestraLevel::ExistingInstance()) levelConfig = level->GameConfig();
  completedAchievements.clear();
  useCombinationLockCount = 0;
  Listen();
}

void AchievementCounter::Listen() {
  // A second call would hook every handler twice and overwrite the keys needed to remove the first
  // set.
  if (_listening) return;
  _listening = true;
  auto* bus = EventManager::Instance();
  bus->AddEventListener<TaskInQueueEvent, &AchievementCounter::OnTaskInQueueEvent>(this);
  bus->AddEventListener<::Level::MouseEvent, &AchievementCounter::OnMouseEvent>(this);
  // The callback lists are static and do not belong to this component, so each callback holds a
  // Ref and does nothing once that resolves to none.
  engine::Ref<AchievementCounter> self(this);
  _levelCompletedKey = ::Level::KestraLevel::LevelCompletedHandler.Add([self](int stars) {
    if (AchievementCounter* counter = self.Get()) counter->OnLevelCompleted(stars);
  });
  // The shop, the worn sets and the combination lock report through their own callback lists.
  _hiddenObjectKey = MetaObject::HiddenObjectFoundHandler.Add([self](int countOfItsKind) {
    if (AchievementCounter* counter = self.Get()) counter->OnHiddenObjectFound(countOfItsKind);
  });
  _itemBoughtKey = ShopWindow::ItemBoughtHandler.Add([self]() {
    if (AchievementCounter* counter = self.Get()) counter->OnItemBought();
  });
  _itemSelectedKey = ShopWindow::ItemSelectedHandler.Add([self](const EquipItem*) {
    if (AchievementCounter* counter = self.Get()) counter->OnItemSelected();
  });
  _setEquipedKey = MetaAbilityController::SetEquipedHandler.Add([self]() {
    if (AchievementCounter* counter = self.Get()) counter->OnFullSetEquipped();
  });
  _lockChangedKey = ::Level::Puzzles::CombinationLock::ChangeNumberHandler.Add([self]() {
    if (AchievementCounter* counter = self.Get()) counter->OnCombinationLockChanged();
  });
  _runningUnitsKey = ::Level::Creatures::RunningUnitsCounter::AchievementCompleteHandler.Add([self]() {
    if (AchievementCounter* counter = self.Get()) counter->OnRunningUnitsGoal();
  });
}

void AchievementCounter::StopListening() {
  if (!_listening) return;
  _listening = false;
  // Key 0 stands for no registration. The keys are reset below, so a later Listen starts from a
  // clean state.
  if (_levelCompletedKey != 0) ::Level::KestraLevel::LevelCompletedHandler.Remove(_levelCompletedKey);
  if (_itemBoughtKey != 0) ShopWindow::ItemBoughtHandler.Remove(_itemBoughtKey);
  if (_itemSelectedKey != 0) ShopWindow::ItemSelectedHandler.Remove(_itemSelectedKey);
  if (_setEquipedKey != 0) MetaAbilityController::SetEquipedHandler.Remove(_setEquipedKey);
  if (_lockChangedKey != 0) ::Level::Puzzles::CombinationLock::ChangeNumberHandler.Remove(_lockChangedKey);
  if (_runningUnitsKey != 0) ::Level::Creatures::RunningUnitsCounter::AchievementCompleteHandler.Remove(_runningUnitsKey);
  if (_hiddenObjectKey != 0) MetaObject::HiddenObjectFoundHandler.Remove(_hiddenObjectKey);
  _levelCompletedKey = _itemBoughtKey = _itemSelectedKey = _setEquipedKey = _lockChangedKey = _runningUnitsKey = _hiddenObjectKey = 0;
  // The bus may have been closed before this component, in which case there is nothing left to
  // unhook.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TaskInQueueEvent, &AchievementCounter::OnTaskInQueueEvent>(this);
    bus->RemoveEventListener<::Level::MouseEvent, &AchievementCounter::OnMouseEvent>(this);
  }
}

void AchievementCounter::OnDestroyed() { StopListening(); }

// Records a win, adds it to the list to be shown and pays its reward. It returns early for a key
// the profile already holds, so callers may report the same achievement again without a second
// payment.
void AchievementCounter::CompleteAchievement(Achievements achievement) {
  ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  const std::string key = AchievementName(achievement);
  if (!player || key.empty() || player->IsAchievementComplete(key)) return;
  completedAchievements.push_back(key);
  player->CompleteAchievement(key);
  engine::Log::Message("Achievement " + key + " completed!");
  // Runs after the key is recorded, so the current win is part of the count. The nested call has
  // its own key and reward, and the early return above ends any repeat of it.
  if (player->GetAchievementsCount() == 5) CompleteAchievement(Achievements::ACHIEVEMENTS_5);
  // The nested win may have saved nothing, but fetch the player again as every change does.
  player = ::Level::ActivePlayer();
  if (!player) return;
  const auto reward = rewards.find(key);
  const int pay = reward == rewards.end() ? 0 : static_cast<int>(reward->second);
  // Money is read only after the nested win has been paid, or that payment would be overwritten.
  // With 200 at the start, 50 for the nested win and 100 for this one, it reads 250 and stores
  // 350. Fractions are cut off on the way.
  const int money = static_cast<int>(player->GetPersistentResourceCount(kMoneyKey));
  player->SavePersistentResourceCount(kMoneyKey, static_cast<float>(money + pay));
}

void AchievementCounter::OnTaskInQueueEvent(const TaskInQueueEvent& event) {
  if (event.EventSubtype() != TaskManagerEventType::TaskComplete || !event.Target()) return;
  ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (!player) return;
  using Profile = ::Profile::KestraPlayerProfile;
  const Task* task = event.Target()->GetTask();
  // The order of the operands matters: the raise changes the profile, so it must run only after
  // the task has matched. The checks below follow the same pattern and are independent of each
  // other, so one task can count towards several achievements.
  if (std::find(bridgeTasks.begin(), bridgeTasks.end(), task) != bridgeTasks.end() &&
      AchievementCounterRaise(*player, &Profile::BridgesRestores, &Profile::SetBridgesRestores, 10)) {
    CompleteAchievement(Achievements::BRIDGES_10);
  }
  // The null test keeps an unset portalTask from matching an event whose task is null.
  if (portalTask && task == portalTask &&
      AchievementCounterRaise(*player, &Profile::PortalActivated, &Profile::SetPortalActivated, 3)) {
    CompleteAchievement(Achievements::ACTIVATE_PORTAL_3);
  }
  if (warriorTask && task == warriorTask &&
      AchievementCounterRaise(*player, &Profile::WarriorRemoved, &Profile::SetWarriorRemoved, 5)) {
    CompleteAchievement(Achievements::REMOVE_WARRIOR_5);
  }
  if (mouseTask && task == mouseTask &&
      AchievementCounterRaise(*player, &Profile::AttackMouse, &Profile::SetAttackMouse, 100)) {
    CompleteAchievement(Achievements::ATTACK_MOUSE_100);
  }
  if (sandglassTask && task == sandglassTask &&
      AchievementCounterRaise(*player, &Profile::SandglassUsed, &Profile::SetSandglassUsed, 10)) {
    CompleteAchievement(Achievements::USE_SANDGLASS);
  }
}

void AchievementCounter::OnMouseEvent(const ::Level::MouseEvent& event) {
  // Other mouse events are ignored; each Eated event adds one, whatever the amount eaten.
  if (event.EventSubtype() != ::Level::MouseEventType::Eated) return;
  ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  using Profile = ::Profile::KestraPlayerProfile;
  if (player && AchievementCounterRaise(*player, &Profile::MouseEatResource, &Profile::SetMouseEatResource, 50)) {
    CompleteAchievement(Achievements::MOUSE_EAT_RESOURCE_50);
  }
}

void AchievementCounter::OnItemBought() {
  ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (!player) return;
  using Profile = ::Profile::KestraPlayerProfile;
  // The result is kept in a variable so that the log shows the raised count before a win is
  // processed.
  const bool fifth = AchievementCounterRaise(*player, &Profile::BougthItems, &Profile::SetBougthItems, 5);
  engine::Log::Message("BougthItems " + std::to_string(player->BougthItems()));
  if (fifth) CompleteAchievement(Achievements::BUY_ITEMS_5);
}

void AchievementCounter::OnFullSetEquipped() { CompleteAchievement(Achievements::EQUIP_FULL_SET); }

void AchievementCounter::OnHiddenObjectFound(int countOfItsKind) {
  // The count comes from the caller and nothing is stored here; only a report of exactly 10 wins.
  if (countOfItsKind == 10) CompleteAchievement(Achievements::HIDDEN_OBJECTS_10);
}

void AchievementCounter::OnRunningUnitsGoal() { CompleteAchievement(Achievements::RUNNING_UNIT_3); }

// No level has ended here, so a fixed star count of 3 goes with the wins gathered so far.
void AchievementCounter::OnItemSelected() { ShowAchievements(3); }

// Tests the achievements that depend on the finished level and on the player's results so far,
// saves the player once after all of them, and then shows the wins. Without a player or a level
// the tests and the save are skipped, but the showing still happens.
void AchievementCounter::OnLevelCompleted(int starsCount) {
  ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  auto* level = ::Level::KestraLevel::ExistingInstance();
  if (player && level) {
    // Without a level config the level counts as regular, and the developer records below are
    // skipped.
    const bool bonus = levelConfig && levelConfig->IsBonus();
    if (bonus) player->SetCompletedBonusLevels(player->CompletedBonusLevels() + 1);
    // Looks at the objects present in the world when the level ends: three tagged "Stone" are
    // enough, two are not.
    if (GetSceneObject().GetWorld().FindObjectsWithTag("Stone").size() > 2) {
      CompleteAchievement(Achievements::LEAVE_STONES_3);
    }
    auto count = [](const auto& results) { return results.size(); };
    // These tests compare for equality, so a total of 35 matches and 36 does not. A total that
    // stays at 35 through several level ends matches each time, and the early return in
    // CompleteAchievement keeps it to one win.
    if (count(player->GetLevelResults(3)) == 35) CompleteAchievement(Achievements::THREE_STARS_LEVEL_COMPLETE_35);
    if (count(player->GetBonusLevelResults(3)) == 1) CompleteAchievement(Achievements::THREE_STARS_BONUS_LEVEL_COMPLETE);
    if (count(player->GetBonusLevelResults()) == 1) CompleteAchievement(Achievements::BONUS_LEVEL_COMPLETE);
    if (count(player->GetBonusLevelResults(1)) == 4) CompleteAchievement(Achievements::FOUR_BONUS_LEVELS_COMPLETE);
    // The cast drops the fraction, so any count from 2 up to but not including 3 matches.
    if (level14ColumnResource && static_cast<int>(level->GetResourceCount(level14ColumnResource)) == 2) {
      CompleteAchievement(Achievements::LEVEL_14_2_LEVERS);
    }
    // Strictly faster: a time equal to DeveloperTime does not count. The total for
    // DEVELOPER_RECORD_5 is examined only at the end of such a run.
    if (levelConfig && level->CurrentLevelTime() < levelConfig->DeveloperTime()) {
      if (count(player->GetLevelResults(5)) == 5) CompleteAchievement(Achievements::DEVELOPER_RECORD_5);
      if (bonus) CompleteAchievement(Achievements::DEVELOPER_RECORD_BONUS);
    }
    // Exactly six; OnFirstFrame sets the count to 0, so earlier levels do not add to it.
    if (useCombinationLockCount == 6) CompleteAchievement(Achievements::SOLVE_EPIC_MAZE);
    engine::Log::Message("profile.GetBonusLevelResults(3).Count() " + std::to_string(count(player->GetBonusLevelResults(3))));
    ::Level::SaveActivePlayer();
  }
  ShowAchievements(starsCount);
}

void AchievementCounter::ShowAchievements(int starsCount) {
  // Without a controller in the world nothing is shown, and the wins stay recorded in the profile.
  if (auto* controller = GetSceneObject().GetWorld().FindObjectOfType<AchievementWindowsController>()) {
    controller->ShowAchievements(completedAchievements, starsCount);
  }
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::AchievementCounter, "AchievementCounter")
