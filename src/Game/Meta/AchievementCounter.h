#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Game/Level/MouseEvent.h"
#include "Game/Meta/Achievements.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::Resources {
class Resource;
}
namespace Vantor::Game::TaskManagement {
class Task;
}
namespace Level {
class KestraLevelConfig;
}

namespace Meta {

class RewardTable;

// Counts what the player does towards achievements, in a level or on the map, and wins them: each
// once per profile, paying its reward into the profile's "Money". The achievements won since the
// scene started wait in a queue; when a level is scored they are shown one by one before its win
// window (AchievementWindowsController), and the profile is saved.
class AchievementCounter : public engine::Behaviour {
 public:
  using Task = ::Vantor::Game::TaskManagement::Task;

  static constexpr const char* kMoneyKey = "Money";

  // Authored fields: rewardTable, bridgeTasks, warriorTask, portalTask, mouseTask, sandglassTask,
  // level14ColumnResource.
  static void Describe(engine::TypeDescription<AchievementCounter>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Wins the achievement for the active profile unless it has it already (Algorithms of winning).
  void CompleteAchievement(Achievements achievement);
  const std::deque<std::string>& CompletedAchievements() const { return completedAchievements; }

  // What the shop, the equipment, the hidden objects and the level mechanics report.
  void OnItemBought();
  void OnFullSetEquipped();
  void OnHiddenObjectFound(int countOfItsKind);
  void OnRunningUnitsGoal();
  void OnCombinationLockChanged() { ++useCombinationLockCount; }
  // An item chosen in the shop: shows what the purchase earned.
  void OnItemSelected();
  // The level was scored with these stars.
  void OnLevelCompleted(int starsCount);
  int UseCombinationLockCount() const { return useCombinationLockCount; }

 private:
  void OnTaskInQueueEvent(const ::Vantor::Game::TaskManagement::TaskInQueueEvent& event);
  void OnMouseEvent(const ::Level::MouseEvent& event);
  void ShowAchievements(int starsCount);
  void Listen();
  void StopListening();

  const RewardTable* rewardTable = nullptr;
  std::map<std::string, float> rewards;
  std::vector<Task*> bridgeTasks;
  const Task* warriorTask = nullptr;
  const Task* portalTask = nullptr;
  const Task* mouseTask = nullptr;
  const Task* sandglassTask = nullptr;
  const ::Vantor::Game::Resources::Resource* level14ColumnResource = nullptr;
  std::deque<std::string> completedAchievements;
  ::Level::KestraLevelConfig* levelConfig = nullptr;
  int useCombinationLockCount = 0;
  bool _listening = false;
  int _levelCompletedKey = 0;
  int _itemBoughtKey = 0;
  int _itemSelectedKey = 0;
  int _setEquipedKey = 0;
  int _lockChangedKey = 0;
  int _runningUnitsKey = 0;
  int _hiddenObjectKey = 0;
};

}  // namespace Meta
