#pragma once

#include <string>

#include "Vantor/Game/Level/CancelableLevelCondition.h"

namespace Level {

// A goal of the level (a win condition or a bonus task), with the localization key of the text the
// goal list shows for it.
class LevelGoal : public ::Vantor::Game::Level::CancelableLevelCondition {
 public:
  // Authored fields: those of CancelableLevelCondition and goalDescription.
  static void Describe(engine::TypeDescription<LevelGoal>& d);

  const std::string& GoalDescription() const { return _goalDescription; }

 private:
  std::string _goalDescription;
};

}  // namespace Level
