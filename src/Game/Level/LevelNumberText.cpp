/*
 * Fills the two level name labels once, on the first frame, from the configuration of the
 * KestraLevel found in the scene. Either label may be unassigned, and without a level or its
 * configuration both keep the text they had.
 */
#include "Game/Level/LevelNumberText.h"

#include <string>

#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/SceneNumber.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Level {

void LevelNumberText::Describe(engine::TypeDescription<LevelNumberText>& d) {
  d.Optional("prefix", &LevelNumberText::_prefix);
  d.Optional("number", &LevelNumberText::_number);
}

void LevelNumberText::OnFirstFrame() {
  const KestraLevel* level = GetSceneObject().GetWorld().FindObjectOfType<KestraLevel>();
  const KestraLevelConfig* config = level ? level->GameConfig() : nullptr;
  if (!config) return;
  if (engine::ui::Text* prefix = _prefix.Get()) {
    prefix->SetText(::Vantor::Common::Localization::LocalizationManager::GetString(config->LevelPrefixKey()));
  }
  // Going through a number drops whatever follows the digits and any leading zeros: "07b" shows as
  // 7.
  if (engine::ui::Text* number = _number.Get()) number->SetText(std::to_string(ParseLeadingNumber(config->LevelNum())));
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::LevelNumberText, "LevelNumberText")
