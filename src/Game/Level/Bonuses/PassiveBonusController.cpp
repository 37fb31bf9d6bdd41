/*
 * Applies the player's permanent upgrades when a level begins. Enabling fetches the active
 * profile, and Owns checks one named counter in it for each upgrade: some activate a bonus, one
 * adds a resource, one switches on the FreeResources component. The cooldown upgrade waits for the
 * first frame and relies on the profile stored during enabling.
 */
#include "Game/Level/Bonuses/PassiveBonusController.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/Bonuses/BonusButton.h"
#include "Game/Level/Bonuses/FreeResources.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Level::Bonuses {

void PassiveBonusController::Describe(engine::TypeDescription<PassiveBonusController>& d) {
  d.Optional("magicPowerResource", &PassiveBonusController::magicPowerResource);
  d.Optional("slowMouseBonus", &PassiveBonusController::slowMouseBonus);
  d.Optional("slowTimerBonus", &PassiveBonusController::slowTimerBonus);
  d.Optional("runSpeed150", &PassiveBonusController::runSpeed150);
  d.Optional("runSpeed300", &PassiveBonusController::runSpeed300);
  d.Optional("workSpeed150", &PassiveBonusController::workSpeed150);
  d.Optional("workSpeed300", &PassiveBonusController::workSpeed300);
}

bool PassiveBonusController::Owns(const char* flag) const {
  // The count is cut to a whole number before the comparison, so 1.5 passes while 0.9 and 2 do
  // not. Without a profile nothing is owned.
  return profile && static_cast<int>(profile->GetPersistentResourceCount(flag)) == 1;
}

void PassiveBonusController::OnEnabled() {
  // This must come before the first Owns call, which reads the stored profile.
  profile = ActivePlayer();
  isPassiveMagicPower = Owns(MAGIC_POWER_PASSIVE);
  isSlowMouse = Owns(SLOWING_MOUSE);
  isSlowTimer = Owns(SLOWING_TIMER);
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  if (isPassiveMagicPower && level && magicPowerResource) level->ModifyResourceCount(magicPowerResource, 1.0f);
  // A bonus left unset in the authored data is skipped, even if its upgrade is owned.
  const auto activate = [](::Vantor::Game::Bonuses::Bonus* bonus) {
    if (bonus) bonus->Activate();
  };
  if (isSlowMouse) activate(slowMouseBonus);
  if (isSlowTimer) activate(slowTimerBonus);
  // The 150 and 300 flags are checked separately, so owning both activates both bonuses.
  if (Owns(RUN_150)) activate(runSpeed150);
  if (Owns(RUN_300)) activate(runSpeed300);
  if (Owns(WORK_150)) activate(workSpeed150);
  if (Owns(WORK_300)) activate(workSpeed300);
  if (Owns(FREE_RESOURCES)) {
    // FreeResources is looked up on this same scene object; if it is absent, the upgrade has no
    // effect.
    if (auto* free = GetSceneObject().GetComponent<FreeResources>()) free->SetActive();
  }
}

void PassiveBonusController::OnFirstFrame() {
  if (!Owns(CD_BONUS)) return;
  // The search covers the whole world, not just the buttons listed in a controller, and each
  // button found is reduced once.
  for (BonusButton* button : GetSceneObject().GetWorld().FindObjectsOfType<BonusButton>()) button->ReduceCooldown();
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_COMPONENT(Level::Bonuses::PassiveBonusController, "PassiveBonusController")
