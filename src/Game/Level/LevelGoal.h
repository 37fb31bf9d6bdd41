#pragma once

#include <string>

#include "Vantor/Game/Level/CancelableLevelCondition.h"

namespace engine {
class Sprite;
}

namespace Level {

// A goal of the level (a win condition or a bonus task), with the localization key of the text the
// goal list shows for it, and the picture the briefing shows beside it.
class LevelGoal : public ::Vantor::Game::Level::CancelableLevelCondition {
 public:
  // Authored fields: those of CancelableLevelCondition, goalDescription and sprite.
  static void Describe(engine::TypeDescription<LevelGoal>& d);

  const std::string& GoalDescription() const { return _goalDescription; }
  const engine::Sprite* Sprite() const { return _sprite; }

 private:
  std::string _goalDescription;
  const engine::Sprite* _sprite = nullptr;
};

}  // namespace Level
