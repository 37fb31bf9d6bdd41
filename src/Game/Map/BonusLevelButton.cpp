/*
 * Settles a bonus level's button once, on its first frame, from the player's profile: whether it
 * can be pressed, and which star picture it wears. Without a profile both stay as authored, and
 * later changes to the resource or the result are not picked up here.
 */
#include "Game/Map/BonusLevelButton.h"

#include <algorithm>

#include "Game/Level/Tooltip.h"
#include "Game/Map/MapPictures.h"
#include "Game/Map/MapProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Map {

void BonusLevelButton::Describe(engine::TypeDescription<BonusLevelButton>& d) {
  d.Field("levelScene", &BonusLevelButton::_levelScene);
  d.Optional("metaResource", &BonusLevelButton::_metaResource);
  d.Optional("stars0Sprite", &BonusLevelButton::_stars0Sprite);
  d.Optional("stars1Sprite", &BonusLevelButton::_stars1Sprite);
  d.Optional("stars2Sprite", &BonusLevelButton::_stars2Sprite);
  d.Optional("stars3Sprite", &BonusLevelButton::_stars3Sprite);
  d.Optional("stars4Sprite", &BonusLevelButton::_stars4Sprite);
}

void BonusLevelButton::OnCreated() { Profile::KestraPlayerProfile::Initialize(); }

const engine::Sprite* BonusLevelButton::StarsSprite(int starsCount) const {
  const engine::Sprite* const sprites[StarPictures] = {_stars0Sprite, _stars1Sprite, _stars2Sprite, _stars3Sprite,
                                                       _stars4Sprite};
  // The clamp keeps the index inside the table: 7 stars give the entry at 4, and -1 gives the
  // entry at 0.
  return sprites[std::clamp(starsCount, 0, StarPictures - 1)];
}

void BonusLevelButton::OnFirstFrame() {
  _button = GetSceneObject().GetComponent<engine::ui::Button>();
  Profile::KestraPlayerProfile* profile = ActiveMapProfile();
  if (!profile) return;
  if (_metaResource && _button) {
    const auto held = static_cast<int>(profile->GetPersistentResourceCount(_metaResource->Name()));
    // Can only take interactivity away: a button already switched off stays off however much is
    // held. The count is truncated first, so 0.9 counts as none.
    _button->SetInteractable(_button->Interactable() && held > 0);
  }
  const Profile::LevelResult& result = profile->GetLevelResult(_levelScene);
  if (result.Complete()) SetButtonPicture(GetSceneObject(), StarsSprite(result.StarsCount()));
}

void BonusLevelButton::OnPointerEnter(engine::PointerEventData&) {
  if (auto* tooltip = Level::Tooltip::ExistingInstance()) tooltip->Show("bonus_level", _levelScene, GetSceneObject());
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::BonusLevelButton, "BonusLevelButton")
