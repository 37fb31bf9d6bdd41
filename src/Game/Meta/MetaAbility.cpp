/*
 * Keeps a bonus panel hidden until MetaAbilityController raises BonusUnlockedHandler with the same
 * bonus, then fills its texts and shows it. The controller hides its listed panels before a
 * recount, so such a panel stays up only if its bonus is raised again. The subscription lasts from
 * OnCreated to OnDestroyed, because the panel must hear the handler while it is inactive.
 */
#include "Game/Meta/MetaAbility.h"

#include "Game/Meta/MetaAbilityController.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/ui/Text.h"

namespace Meta {

using ::Vantor::Common::Localization::LocalizationManager;

void MetaAbility::Describe(engine::TypeDescription<MetaAbility>& d) {
  d.Field("bonus", &MetaAbility::bonus);
  d.Optional("titleText", &MetaAbility::titleText);
  d.Optional("descriptionText", &MetaAbility::descriptionText);
}

void MetaAbility::OnCreated() {
  _unlockedKey = MetaAbilityController::BonusUnlockedHandler.Add([this](const ::Vantor::Game::Bonuses::Bonus* reached) {
    // Bonuses are matched by pointer, and a panel without a bonus ignores even a raise that
    // carries null.
    if (!bonus || reached != bonus) return;
    if (auto* text = titleText.Get()) text->SetText(LocalizationManager::GetString(bonus->Name()));
    // A bonus named "Fire" takes its title from the key "Fire" and its description from
    // "Active_Fire".
    if (auto* text = descriptionText.Get()) text->SetText(LocalizationManager::GetString("Active_" + bonus->Name()));
    GetSceneObject().SetActive(true);
  });
  _listening = true;
  GetSceneObject().SetActive(false);
}

void MetaAbility::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  MetaAbilityController::BonusUnlockedHandler.Remove(_unlockedKey);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::MetaAbility, "MetaAbility")
