/*
 * Draws one row from a result and wording the caller has already worked out, without consulting
 * the profile or the rewards itself.
 */
#include "Game/Meta/AchievementInList.h"

#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"

namespace Meta {

void AchievementInList::Describe(engine::TypeDescription<AchievementInList>& d) {
  d.Optional("cupImage", &AchievementInList::cupImage);
  d.Optional("text", &AchievementInList::text);
  d.Optional("goldCupSprite", &AchievementInList::goldCupSprite);
  d.Optional("grayCupSprite", &AchievementInList::grayCupSprite);
}

// The row is activated as well as filled, because AchievementList deactivates rows it has no
// achievement for.
void AchievementInList::Show(bool won, const std::string& line) {
  if (engine::ui::Image* cup = cupImage.Get()) cup->SetSprite(won ? goldCupSprite : grayCupSprite);
  if (engine::ui::Text* label = text.Get()) label->SetText(line);
  GetSceneObject().SetActive(true);
}

// The result is a reference, so a missing label needs a string that outlives the call.
const std::string& AchievementInList::Text() const {
  static const std::string none;
  const engine::ui::Text* label = text.Get();
  return label ? label->GetText() : none;
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::AchievementInList, "AchievementInList")
