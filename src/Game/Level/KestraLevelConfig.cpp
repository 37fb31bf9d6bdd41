/*
 * Binds a level's authored data to the configuration's members and checks its conditions when it
 * is read. The constructor fills in the default cheat resources, Describe ties each key to its
 * member on top of the LevelConfig fields, and the registration at the end makes the type known to
 * the content system under its name.
 */
#include "Game/Level/KestraLevelConfig.h"

#include "Vantor/Game/Bonuses/Bonus.h"
#include "engine/content/Registration.h"

namespace Level {

// Defaults for a level that does not author debugCheatResourcesNames.
KestraLevelConfig::KestraLevelConfig()
    : _debugCheatResourcesNames{"Debris", "Dog Food", "Fuel", "Girders", "Food", "Gold", "MRE", "Wood"} {}

void KestraLevelConfig::Describe(engine::TypeDescription<KestraLevelConfig>& d) {
  d.Base<LevelConfig>();
  d.Optional("debugCheatResourcesNames", &KestraLevelConfig::_debugCheatResourcesNames);
  d.Optional("levelPrefixKey", &KestraLevelConfig::_levelPrefixKey);
  d.Optional("levelNum", &KestraLevelConfig::_levelNum);
  d.Optional("resourcesAreLimited", &KestraLevelConfig::_resourcesAreLimited);
  d.Optional("developerTime", &KestraLevelConfig::_developerTime);
  d.Optional("threeStarsTime", &KestraLevelConfig::_threeStarsTime);
  d.Optional("twoStarsTime", &KestraLevelConfig::_twoStarsTime);
  d.Optional("oneStarTime", &KestraLevelConfig::_oneStarTime);
  d.Optional("winConditions", &KestraLevelConfig::_winConditions);
  d.Optional("bonusTaskTrigger", &KestraLevelConfig::_bonusTaskTrigger);
  d.Optional("restrictedBonuses", &KestraLevelConfig::_restrictedBonuses);
  d.Optional("dialogs", &KestraLevelConfig::_dialogs);
  d.Optional("tutorials", &KestraLevelConfig::_tutorials);
  d.Optional("levelStartTrigger", &KestraLevelConfig::_levelStartTrigger);
  // The one required key here: KestraLevel scores a run only when this trigger completes.
  d.Field("levelEndTrigger", &KestraLevelConfig::_levelEndTrigger);
  d.Optional("showClickToStartTrigger", &KestraLevelConfig::_showClickToStartTrigger);
  d.Optional("isBonus", &KestraLevelConfig::_isBonus);
  d.Optional("winResources", &KestraLevelConfig::_winResources);
  // Covers the four lists that hold level conditions. Each is checked under its own key, so a
  // report can point to the list concerned.
  d.Check([](const KestraLevelConfig& config, const engine::ReadContext& where) {
    CheckConditions(config._winConditions, where.At("winConditions"));
    CheckConditions(config._bonusTaskTrigger, where.At("bonusTaskTrigger"));
    CheckConditions(config._dialogs, where.At("dialogs"));
    CheckConditions(config._tutorials, where.At("tutorials"));
  });
}

}  // namespace Level

ENGINE_REGISTER_ASSET(Level::KestraLevelConfig, "KestraLevelConfig")
