/*
 * Keeps one line of text, its count and its completion mark in step with a level condition.
 * SetLevelCondition finds the text component, writes the line and subscribes to condition events;
 * after that OnLevelConditionEvent rewrites the line whenever its own condition reports. The
 * condition is a plain pointer the line does not own, so it must stay alive while the line uses
 * it. Disabling or destroying the line ends the subscription, and the next SetLevelCondition
 * starts it again.
 */
#include "Game/Level/LevelGoalUI.h"

#include "Game/Level/HudPlacement.h"
#include "Game/Level/LevelGoal.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Level/LevelCondition.h"
#include "Vantor/Game/Resources/ResourceValueTrigger.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Common::Localization::LocalizationManager;
using ::Vantor::Game::Level::LevelCondition;
using ::Vantor::Game::Level::LevelConditionEvent;

void LevelGoalUI::Describe(engine::TypeDescription<LevelGoalUI>& d) {
  d.Optional("completeSound", &LevelGoalUI::_completeSound);
}

namespace {
std::string Counted(const std::string& description, const std::string& current, const std::string& needed) {
  return description + " (" + current + "/" + needed + ")";
}
}  // namespace

// Looks for a count in two places: first the condition's own, then the amount its resource trigger
// waits for. If neither is above 1, the description stands alone. A condition that is not a
// LevelGoal has an empty description.
std::string LevelGoalUI::TextFor(LevelCondition& condition) {
  const auto* goal = dynamic_cast<const LevelGoal*>(&condition);
  const std::string description = goal ? LocalizationManager::GetString(goal->GoalDescription()) : std::string();
  if (condition.NeededCount() > 1) {
    return Counted(description, std::to_string(condition.CurrentCount()), std::to_string(condition.NeededCount()));
  }
  const auto* trigger = dynamic_cast<const ::Vantor::Game::Resources::ResourceValueTrigger*>(condition.Trigger());
  if (trigger && trigger->ResourceCount() > 1.0f) {
    auto* level = ::Vantor::Game::Level::Level::Instance();
    // Reads the stock the level holds now: 2.5 held of 20 needed gives "(2.5/20)". Without a level
    // the count shows as 0.
    const float count = level ? level->GetResourceCount(trigger->Resource()) : 0.0f;
    return Counted(description, CountText(count), CountText(trigger->ResourceCount()));
  }
  return description;
}

const std::string& LevelGoalUI::Text() const {
  // Lives for the whole program, so a reference to it can be returned when there is no text
  // component.
  static const std::string none;
  const engine::ui::Text* text = _description.Get();
  return text ? text->GetText() : none;
}

void LevelGoalUI::SetLevelCondition(LevelCondition* condition) {
  _levelCondition = condition;
  _description = GetSceneObject().GetComponentInChildren<engine::ui::Text>();
  if (engine::ui::Text* text = _description.Get(); text && condition) {
    const auto* goal = dynamic_cast<const LevelGoal*>(condition);
    text->SetText(goal ? LocalizationManager::GetString(goal->GoalDescription()) : std::string());
  }
  WriteText();
  SetCompleteFlag();
  // A line given another condition while still listening must not subscribe twice. The existing
  // subscription serves the new condition, since the handler compares with the current pointer.
  if (!_listening) {
    EventManager::Instance()->AddEventListener<LevelConditionEvent, &LevelGoalUI::OnLevelConditionEvent>(this);
    _listening = true;
  }
}

void LevelGoalUI::WriteText() {
  engine::ui::Text* text = _description.Get();
  if (text && _levelCondition) text->SetText(TextFor(*_levelCondition));
}

void LevelGoalUI::SetCompleteFlag() const {
  auto* animator = GetSceneObject().GetComponent<engine::Animator>();
  // Passes the state both ways, so a condition that is not complete clears the tick, as a reused
  // line needs.
  if (animator && _levelCondition) animator->SetBool("GoalComplete", _levelCondition->IsComplete());
}

void LevelGoalUI::OnLevelConditionEvent(const LevelConditionEvent& event) {
  // Events of other goals arrive here as well and are ignored.
  if (!_levelCondition || event.Target() != _levelCondition) return;
  WriteText();
  if (_levelCondition->IsComplete()) {
    if (!_completeSound) {
      engine::Log::Warning("Sound is null " + GetSceneObject().Name());
    } else {
      if (auto* audio = ::Vantor::Common::Audio::AudioManager::Instance()) {
        _soundSource = engine::Ref<engine::AudioSource>(audio->PlaySound(nullptr, _completeSound));
      }
      // Counts each time a sound was due, whether or not an audio manager was there to play it.
      ++_completeSoundsPlayed;
    }
  }
  SetCompleteFlag();
}

void LevelGoalUI::OnDisabled() {
  // A line back in the cache no longer follows its old goal.
  StopListening();
}

void LevelGoalUI::OnDestroyed() { StopListening(); }

void LevelGoalUI::StopListening() {
  // Makes a second call harmless, as when a line is disabled and then destroyed.
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelConditionEvent, &LevelGoalUI::OnLevelConditionEvent>(this);
  }
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::LevelGoalUI, "LevelGoalUI")
