#pragma once

#include <vector>

#include "Vantor/Game/Level/LevelConditionEvent.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Level::Bonuses {
class BonusTaskButton;
}

namespace Level {

class LevelGoalUI;

// The HUD's bonus task: a level whose configuration has a bonus-task condition shows its button,
// whose panel holds a goal line for the first such condition; a level without one hides it. The
// first time the bonus task is reached the level pays the reward and the button plays its "Click"
// to draw the eye, as it does when the player clicks it.
class BonusTaskGoal : public engine::Behaviour {
 public:
  // Authored fields: line, button, reward.
  static void Describe(engine::TypeDescription<BonusTaskGoal>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  bool Rewarded() const { return _rewarded; }
  const Vantor::Game::Level::LevelCondition* Condition() const { return _condition; }

 private:
  void OnLevelConditionEvent(const Vantor::Game::Level::LevelConditionEvent& event);

  engine::Ref<LevelGoalUI> _line;
  engine::Ref<Bonuses::BonusTaskButton> _button;
  std::vector<Vantor::Game::Resources::ResourceValue> _reward;
  Vantor::Game::Level::LevelCondition* _condition = nullptr;
  bool _rewarded = false;
  bool _listening = false;
};

}  // namespace Level
