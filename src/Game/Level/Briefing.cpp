/*
 * Waits out a real-time delay and any open window, then fills the briefing from the level's
 * configuration and opens it. OnFirstFrame starts the routine, the routine calls Fill, and Fill
 * sets _shown, without which Close does nothing. Close hands over the resource, raises the handler
 * and closes the window, once per briefing.
 */
#include "Game/Level/Briefing.h"

#include "Game/Level/BriefingGoal.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Log.h"
#include "engine/Waits.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level {

// A function-local static is built on the first call, so a listener can subscribe before any
// briefing exists.
engine::Callbacks<>& Briefing::BriefingCloseHandler() {
  static engine::Callbacks<> handler;
  return handler;
}

void Briefing::Describe(engine::TypeDescription<Briefing>& d) {
  d.Base<Window>();
  d.Optional("title", &Briefing::_title);
  d.Optional("goals", &Briefing::_goals);
  d.Optional("goalBonus", &Briefing::_goalBonus);
  d.Optional("briefingResource", &Briefing::_briefingResource);
}

void Briefing::OnFirstFrame() { StartRoutine(ShowAfterDelay()); }

engine::Routine Briefing::ShowAfterDelay() {
  co_await engine::RealSeconds(kShowDelay);
  // A window the player opened meanwhile (the pause menu) stays on top; the briefing follows it.
  co_await engine::Until([] { return ::Main::Window::CurrentWindow() == nullptr; });
  Fill();
}

void Briefing::Fill() {
  KestraLevel* level = KestraLevel::ExistingInstance();
  KestraLevelConfig* config = level ? level->GameConfig() : nullptr;
  // A level already won (or gone) has nothing left to brief; the win window must stay on top.
  if (!config || level->Complete() || level->StarsCount() || _shown) return;
  _shown = true;
  const std::vector<LevelGoal>& goals = config->Goals();
  for (std::size_t i = 0; i < _goals.size(); ++i) {
    BriefingGoal* line = _goals[i].Get();
    if (!line) continue;
    if (i < goals.size()) {
      line->Show(goals[i]);
    } else {
      line->Hide();
    }
  }
  if (goals.size() > _goals.size()) {
    engine::Log::Message("Briefing: " + std::to_string(goals.size() - _goals.size()) +
                         " goal(s) beyond the window's " + std::to_string(_goals.size()) + " lines are not shown");
  }
  if (BriefingGoal* bonus = _goalBonus.Get()) {
    const std::vector<LevelGoal>& bonusGoals = config->BonusGoals();
    if (bonusGoals.empty()) {
      bonus->Hide();
    } else {
      bonus->Show(bonusGoals.front());
    }
  }
  if (engine::ui::Text* title = _title.Get()) {
    title->SetText(::Vantor::Common::Localization::LocalizationManager::GetString("level") + " " + config->LevelNum());
  }
  Show();
}

void Briefing::Close() {
  if (!_shown || _closed) return;
  // Set before the resource is added and the handler raised, so a listener that calls Close again
  // stops at the test above and nothing is handed out twice.
  _closed = true;
  if (KestraLevel* level = KestraLevel::ExistingInstance(); level && _briefingResource) {
    level->AddResources(_briefingResource, 1.0f);
  }
  BriefingCloseHandler().Raise();
  Window::Close();
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::Briefing, "Briefing")
ENGINE_REGISTER_METHOD(Level::Briefing, "Close", &Level::Briefing::Close)
