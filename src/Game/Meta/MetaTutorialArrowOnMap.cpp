/*
 * Decides once, at creation, whether to point the player to the shop, and applies that one answer
 * to the dialog, the map and the arrow's own object. The result stays in isActive for others to
 * read.
 */
#include "Game/Meta/MetaTutorialArrowOnMap.h"

#include "Game/Map/Map.h"
#include "Game/Meta/EquipItem.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Meta {

void MetaTutorialArrowOnMap::Describe(engine::TypeDescription<MetaTutorialArrowOnMap>& d) {
  d.Optional("firstItem", &MetaTutorialArrowOnMap::firstItem);
  d.Optional("dialog", &MetaTutorialArrowOnMap::dialog);
}

void MetaTutorialArrowOnMap::OnCreated() {
  const auto* profile = ActiveMetaProfile();
  // The order matters: profile and firstItem are tested before they are read. Money equal to the
  // price is enough.
  isActive = profile && profile->Equip().empty() && MetaCounter("tutorial") > 0 && firstItem &&
             MetaCounter("Money") >= firstItem->Price;
  if (auto* panel = dialog.Get()) panel->SetActive(isActive);
  // The map is locked only along with a visible arrow; otherwise its state is left alone.
  if (isActive) {
    for (auto* worldMap : GetSceneObject().GetWorld().FindObjectsOfType<::Map::Map>(true)) worldMap->Lock();
  }
  GetSceneObject().SetActive(isActive);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::MetaTutorialArrowOnMap, "MetaTutorialArrowOnMap")
