/*
 * Counts the worn items of each wearable set and announces the bonuses those counts reach.
 * Recounts are started by EquipButtonGroup's two handlers and held back until PartsCount groups
 * have reported. A recount hides the panels in metaAbilities, rebuilds equip from the active
 * profile, then raises BonusUnlockedHandler so that the matching MetaAbility panels show
 * themselves again.
 */
#include "Game/Meta/MetaAbilityController.h"

#include <string>

#include "Game/Meta/EquipButtonGroup.h"
#include "Game/Meta/EquipTable.h"
#include "Game/Meta/MetaAbility.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Meta {

engine::Callbacks<const ::Vantor::Game::Bonuses::Bonus*> MetaAbilityController::BonusUnlockedHandler;
engine::Callbacks<> MetaAbilityController::SetEquipedHandler;

void MetaAbilityController::Describe(engine::TypeDescription<MetaAbilityController>& d) {
  d.Optional("equipTable", &MetaAbilityController::equipTable);
  d.Optional("metaAbilities", &MetaAbilityController::metaAbilities);
  d.Optional("equipGroups", &MetaAbilityController::equipGroups);
}

void MetaAbilityController::OnCreated() {
  _initKey = EquipButtonGroup::InitHandler.Add([this] {
    ++initedGroups;
    // Equality makes the first count run once, on the fifth report.
    if (initedGroups == PartsCount) UpdateAbilities();
  });
  _updateKey = EquipButtonGroup::UpdateHanlder.Add([this] { UpdateAbilities(); });
  _listening = true;
}

void MetaAbilityController::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  EquipButtonGroup::InitHandler.Remove(_initKey);
  EquipButtonGroup::UpdateHanlder.Remove(_updateKey);
}

void MetaAbilityController::UpdateAbilities() {
  // A change that arrives while groups are still loading is dropped; the fifth report makes the
  // count it asked for.
  if (initedGroups < PartsCount) return;
  engine::Log::Message("UpdateAbils");
  // Hiding has to come before the raises below: the panels switch themselves on from the handler,
  // and one whose bonus is no longer reached would otherwise stay visible.
  for (const auto& ability : metaAbilities) {
    if (ability) ability->GetSceneObject().SetActive(false);
  }
  profile = ActiveMetaProfile();
  equip.clear();
  for (Set set : WearableSets) {
    int count = 0;
    if (profile) {
      for (const auto& [part, name] : profile->Equip()) {
        // An item belongs to a set when the set's name occurs anywhere in the item's name.
        if (name.find(SetName(set)) != std::string::npos) ++count;
      }
    }
    equip[set] = count;
  }
  if (!equipTable) return;
  for (const auto& [set, count] : equip) {
    for (const EquipSet& entry : equipTable->EquipSets()) {
      if (entry.Set() != set) continue;
      // The thresholds add up: four worn items raise the three-item and four-item bonuses, five
      // raise all three and then SetEquipedHandler.
      if (count >= 3) BonusUnlockedHandler.Raise(entry.ThreeItems());
      if (count >= 4) BonusUnlockedHandler.Raise(entry.FourItems());
      if (count >= 5) {
        BonusUnlockedHandler.Raise(entry.FiveItems());
        SetEquipedHandler.Raise();
      }
    }
  }
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::MetaAbilityController, "MetaAbilityController")
