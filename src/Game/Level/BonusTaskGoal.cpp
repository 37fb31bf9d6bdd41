/*
 * Ties one HUD goal line and button to the first bonus trigger of the level's configuration. The
 * first frame picks the condition, hands it to the line and subscribes to condition events. When
 * that condition completes, the reward goes into the level's resources and the button is shown.
 * With no level, configuration or trigger, the object switches itself off and never subscribes.
 */
#include "Game/Level/BonusTaskGoal.h"

#include "Game/Level/Bonuses/BonusTaskButton.h"
#include "Game/Level/LevelGoalUI.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Level/LevelCondition.h"
#include "Vantor/Game/Level/LevelConfig.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Level::LevelConditionEvent;
using ::Vantor::Game::Level::LevelConditionEventType;

void BonusTaskGoal::Describe(engine::TypeDescription<BonusTaskGoal>& d) {
  d.Field("line", &BonusTaskGoal::_line);
  d.Field("button", &BonusTaskGoal::_button);
  d.Optional("reward", &BonusTaskGoal::_reward);
}

// After the level has started its conditions listening (its own initialisation), so that the line
// reads a running count.
void BonusTaskGoal::OnFirstFrame() {
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  auto* config = level ? level->LevelConfig() : nullptr;
  const auto conditions = config ? config->BonusTriggers() : std::vector<::Vantor::Game::Level::LevelCondition*>{};
  if (conditions.empty()) {
    GetSceneObject().SetActive(false);
    return;
  }
  _condition = conditions.front();
  if (auto* line = _line.Get()) line->SetLevelCondition(_condition);
  _listening = true;
  EventManager::Instance()->AddEventListener<LevelConditionEvent>(this, &BonusTaskGoal::OnLevelConditionEvent);
}

void BonusTaskGoal::OnDestroyed() {
  // Stays false when the level had no bonus condition, so there is nothing to remove.
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelConditionEvent>(this, &BonusTaskGoal::OnLevelConditionEvent);
}

void BonusTaskGoal::OnLevelConditionEvent(const LevelConditionEvent& event) {
  // The bus carries events of every condition in the level, so the target is compared by pointer
  // with the one chosen on the first frame.
  if (event.Target() != _condition || event.EventSubtype() != LevelConditionEventType::Complete || _rewarded) return;
  // Paid once: a condition that falls back and completes again does not pay twice.
  _rewarded = true;
  if (auto* level = ::Vantor::Game::Level::Level::ExistingInstance()) {
    // Each reward entry is applied as its own change, so an empty list pays nothing and the button
    // still reacts.
    for (const auto& value : _reward) level->ModifyResourceCount(value);
  }
  if (auto* button = _button.Get()) button->Show();
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::BonusTaskGoal, "BonusTaskGoal")
