/*
 * Starts and stops a level's conditions together and offers the content checks for their triggers.
 * The groups come from the derived configuration's virtual getters and are fetched anew for Start
 * and for Stop, so a getter must return the same conditions both times or a started one would keep
 * listening. Null entries are skipped.
 */
#include "Vantor/Game/Level/LevelConfig.h"

#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Level {

using Common::Triggers::BaseTrigger;

void LevelConfig::Describe(engine::TypeDescription<LevelConfig>& d) {
  d.Optional("onLevelResources", &LevelConfig::_onLevelResources);
  d.Optional("restrictedTasks", &LevelConfig::_restrictedTasks);
}

std::vector<std::vector<LevelCondition*>> LevelConfig::Groups() {
  return {WinConditions(), LooseConditions(), Dialogs(), Tutorials(), BonusTriggers()};
}

void LevelConfig::Start() {
  for (const auto& group : Groups()) {
    for (LevelCondition* condition : group) {
      if (condition) condition->StartListen();
    }
  }
}

void LevelConfig::Stop() {
  for (const auto& group : Groups()) {
    for (LevelCondition* condition : group) {
      if (condition) condition->StopListen();
    }
  }
}

void LevelConfig::CheckCondition(const LevelCondition& condition, const engine::ReadContext& where) {
  BaseTrigger::CheckUsableWithoutOwner(condition.Trigger(), where.At("trigger"));
}

void LevelConfig::CheckCondition(const CancelableLevelCondition& condition, const engine::ReadContext& where) {
  // The cast selects the base overload for the main trigger; without it this function would call
  // itself endlessly.
  CheckCondition(static_cast<const LevelCondition&>(condition), where);
  BaseTrigger::CheckUsableWithoutOwner(condition.CancelTrigger(), where.At("cancelTrigger"));
}

}  // namespace Vantor::Game::Level

ENGINE_REGISTER_ASSET(Vantor::Game::Level::LevelConfig, "LevelConfig")
