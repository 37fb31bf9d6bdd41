#pragma once

#include <string>
#include <vector>

#include "Game/Level/Dialogs/Dialog.h"
#include "Game/Level/LevelGoal.h"
#include "Game/Level/Tutorial/Tutorial.h"
#include "Vantor/Common/Triggers/BaseTrigger.h"
#include "Vantor/Game/Level/LevelConfig.h"
#include "Vantor/Game/Resources/ResourceValue.h"

namespace Vantor::Game::Bonuses {
class Bonus;
}

namespace Level {

// The game's level configuration: the level's number and star times, its goals, dialogs and
// tutorial steps, and the triggers that open play, end it and show the click-to-start window.
// Resources are never limited on the game's levels, and a level has no loss conditions.
class KestraLevelConfig : public ::Vantor::Game::Level::LevelConfig {
 public:
  using LevelCondition = ::Vantor::Game::Level::LevelCondition;
  using BaseTrigger = ::Vantor::Common::Triggers::BaseTrigger;

  KestraLevelConfig();

  // Authored fields: those of LevelConfig, debugCheatResourcesNames, levelPrefixKey, levelNum,
  // developerTime, threeStarsTime, twoStarsTime, oneStarTime, winConditions, bonusTaskTrigger,
  // restrictedBonuses, dialogs, tutorials, levelStartTrigger, levelEndTrigger (required),
  // showClickToStartTrigger, isBonus, winResources, resourcesAreLimited.
  static void Describe(engine::TypeDescription<KestraLevelConfig>& d);

  // Off unless a level asks for it: most levels have no stock limits; a level whose storehouses
  // raise the limits keeps the authored ones.
  bool ResourcesAreLimited() const override { return _resourcesAreLimited; }
  std::vector<std::string> CheatResourcesNames() const override { return _debugCheatResourcesNames; }
  std::vector<LevelCondition*> WinConditions() override { return Pointers(_winConditions); }
  // A new empty list on every call.
  std::vector<LevelCondition*> LooseConditions() override { return {}; }
  std::vector<LevelCondition*> Dialogs() override { return Pointers(_dialogs); }
  std::vector<LevelCondition*> Tutorials() override { return Pointers(_tutorials); }
  std::vector<LevelCondition*> BonusTriggers() override { return Pointers(_bonusTaskTrigger); }

  const std::string& LevelPrefixKey() const { return _levelPrefixKey; }
  const std::string& LevelNum() const { return _levelNum; }
  float DeveloperTime() const { return _developerTime; }
  float ThreeStarsTime() const { return _threeStarsTime; }
  // The hard mode's deadline: ten seconds before the three-star time (zero or less on short levels).
  float FourStarsTime() const { return _threeStarsTime - 10.0f; }
  float TwoStarsTime() const { return _twoStarsTime; }
  float OneStarTime() const { return _oneStarTime; }
  const std::vector<LevelGoal>& Goals() const { return _winConditions; }
  const std::vector<LevelGoal>& BonusGoals() const { return _bonusTaskTrigger; }
  std::vector<Dialogs::Dialog>& DialogList() { return _dialogs; }
  std::vector<Tutorial::Tutorial>& TutorialList() { return _tutorials; }
  const std::vector<const ::Vantor::Game::Bonuses::Bonus*>& RestrictedBonuses() const { return _restrictedBonuses; }
  const BaseTrigger* LevelStartTrigger() const { return _levelStartTrigger; }
  const BaseTrigger* LevelEndTrigger() const { return _levelEndTrigger; }
  const BaseTrigger* ShowClickToStartTrigger() const { return _showClickToStartTrigger; }
  bool IsBonus() const { return _isBonus; }
  // What the player is handed each time the level is won, before the result is saved: a persistent
  // resource lands in the profile (a bonus level's key, for instance).
  const std::vector<::Vantor::Game::Resources::ResourceValue>& WinResources() const { return _winResources; }

 private:
  template <class T>
  static std::vector<LevelCondition*> Pointers(std::vector<T>& group) {
    std::vector<LevelCondition*> pointers;
    for (auto& condition : group) pointers.push_back(&condition);
    return pointers;
  }

  std::vector<std::string> _debugCheatResourcesNames;
  std::string _levelPrefixKey;
  std::string _levelNum;
  float _developerTime = 0.0f;
  float _threeStarsTime = 0.0f;
  float _twoStarsTime = 0.0f;
  float _oneStarTime = 0.0f;
  std::vector<LevelGoal> _winConditions;
  std::vector<LevelGoal> _bonusTaskTrigger;
  std::vector<const ::Vantor::Game::Bonuses::Bonus*> _restrictedBonuses;
  std::vector<Dialogs::Dialog> _dialogs;
  std::vector<Tutorial::Tutorial> _tutorials;
  const BaseTrigger* _levelStartTrigger = nullptr;
  const BaseTrigger* _levelEndTrigger = nullptr;
  const BaseTrigger* _showClickToStartTrigger = nullptr;
  bool _isBonus = false;
  bool _resourcesAreLimited = false;
  std::vector<::Vantor::Game::Resources::ResourceValue> _winResources;
};

}  // namespace Level
