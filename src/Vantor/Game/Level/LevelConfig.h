#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/Level/CancelableLevelCondition.h"
#include "Vantor/Game/Level/LevelCondition.h"
#include "Vantor/Game/Resources/LimitedResourceValue.h"
#include "engine/content/Asset.h"
#include "engine/content/ReadContext.h"

namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Vantor::Game::Level {

// A level's configuration: its starting resources and their limits, the tasks it forbids, and five
// groups of conditions (win, loss, dialogs, tutorials, bonus triggers). The game's configuration
// class decides how the groups are filled. The asset outlives each play of its level: the level
// starts its conditions and stops them when it goes.
class LevelConfig : public engine::Asset {
 public:
  // Authored fields: onLevelResources, restrictedTasks.
  static void Describe(engine::TypeDescription<LevelConfig>& d);

  // Starting amount and limit per resource; the level copies them and never changes these.
  const std::vector<Resources::LimitedResourceValue>& OnLevelResources() const { return _onLevelResources; }
  const std::vector<TaskManagement::Task*>& RestrictedTasks() const { return _restrictedTasks; }

  virtual bool ResourcesAreLimited() const = 0;
  // Resources granted by the diagnostics' cheat key.
  virtual std::vector<std::string> CheatResourcesNames() const = 0;
  virtual std::vector<LevelCondition*> WinConditions() = 0;
  virtual std::vector<LevelCondition*> LooseConditions() = 0;
  virtual std::vector<LevelCondition*> Dialogs() = 0;
  virtual std::vector<LevelCondition*> Tutorials() = 0;
  virtual std::vector<LevelCondition*> BonusTriggers() = 0;

  // StartListen on every condition: win, loss, dialogs, tutorials, bonus triggers, each group in
  // its own order.
  void Start();
  // StopListen on the same conditions in the same order.
  void Stop();

 protected:
  // Content check for a group of conditions read from `where`: no trigger may need an owner
  // (conditions belong to no level object). Concrete configurations call it for each group.
  template <class TCondition>
  static void CheckConditions(const std::vector<TCondition>& group, const engine::ReadContext& where) {
    for (size_t i = 0; i < group.size(); ++i) {
      CheckCondition(group[i], where.At(i));
    }
  }
  static void CheckCondition(const LevelCondition& condition, const engine::ReadContext& where);
  static void CheckCondition(const CancelableLevelCondition& condition, const engine::ReadContext& where);

 private:
  std::vector<std::vector<LevelCondition*>> Groups();

  std::vector<Resources::LimitedResourceValue> _onLevelResources;
  std::vector<TaskManagement::Task*> _restrictedTasks;
};

}  // namespace Vantor::Game::Level
