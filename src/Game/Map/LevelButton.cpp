/*
 * Adds a level's own rules to the shared unlock check: a button that names itself as predecessor
 * opens, and a completed level gets its star picture. Both are worked out again each time the
 * unlock handler runs, while the tooltip is chosen at the moment of hovering.
 */
#include "Game/Map/LevelButton.h"

#include <algorithm>
#include <cctype>

#include "Game/Level/Tooltip.h"
#include "Game/Map/MapPictures.h"
#include "Game/Map/MapProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Map {

void LevelButton::Describe(engine::TypeDescription<LevelButton>& d) {
  d.Base<LevelCheck>();
  d.Field("levelScene", &LevelButton::_levelScene);
  d.Optional("metaResource", &LevelButton::_metaResource);
  d.Optional("stars0Sprite", &LevelButton::_stars0Sprite);
  d.Optional("stars1Sprite", &LevelButton::_stars1Sprite);
  d.Optional("stars2Sprite", &LevelButton::_stars2Sprite);
  d.Optional("stars3Sprite", &LevelButton::_stars3Sprite);
  d.Optional("stars4Sprite", &LevelButton::_stars4Sprite);
  d.Optional("stars5Sprite", &LevelButton::_stars5Sprite);
  d.Optional("bonusLevelNum", &LevelButton::_bonusLevelNum);
}

bool LevelButton::IsBonus() const {
  std::string lower = _levelScene;
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF. "Bonus 2" becomes "bonus 2" and matches.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("bonus") != std::string::npos;
}

const engine::Sprite* LevelButton::StarsSprite(int starsCount) const {
  const engine::Sprite* const sprites[StarPictures] = {_stars0Sprite, _stars1Sprite, _stars2Sprite,
                                                       _stars3Sprite, _stars4Sprite, _stars5Sprite};
  // Counts outside the table fall to its ends: 9 gives the entry at 5, and -1 the entry at 0.
  return sprites[std::clamp(starsCount, 0, StarPictures - 1)];
}

void LevelButton::OnLevelUnlock(const LevelUnlockEvent* levelUnlockEvent) {
  if (!GetSceneObject().ActiveInHierarchy() || !Enabled()) return;
  // The base check runs first, so that the self-named case on the next line has the last word and
  // opens the button whatever the base decided.
  LevelCheck::OnLevelUnlock(levelUnlockEvent);
  if (ActiveAfterLevel() == _levelScene) SetInteractive(true);
  Profile::KestraPlayerProfile* profile = ActiveMapProfile();
  if (!profile) return;
  const Profile::LevelResult& result = profile->GetLevelResult(_levelScene);
  // An incomplete level keeps its authored picture.
  if (result.Complete()) SetButtonPicture(GetSceneObject(), StarsSprite(result.StarsCount()));
}

void LevelButton::OnPointerEnter(engine::PointerEventData&) {
  auto* tooltip = Level::Tooltip::ExistingInstance();
  if (!tooltip) return;
  if (!IsBonus()) {
    tooltip->Show("level", _levelScene, GetSceneObject());
  } else if (!IsActive()) {
    std::string key = "UI_bonus_level{0}_block";
    // Swaps the three characters of "{0}" for the number, so 3 gives "UI_bonus_level3_block". The
    // key literal contains the placeholder, so find always succeeds.
    key.replace(key.find("{0}"), 3, std::to_string(_bonusLevelNum));
    tooltip->Show(key, GetSceneObject());
  } else {
    tooltip->Show("bonus_level", _levelScene, GetSceneObject());
  }
}

void LevelButton::OnPointerExit(engine::PointerEventData&) {
  if (auto* tooltip = Level::Tooltip::ExistingInstance()) tooltip->ForceHide();
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::LevelButton, "LevelButton")
