/*
 * Decides once, on the first frame, whether its object stays visible, by comparing the profile's
 * money counter with the prices of the listed items. Later purchases or income are not followed
 * here.
 */
#include "Game/Meta/MetaNotification.h"

#include <algorithm>

#include "Game/Meta/EquipItem.h"
#include "Game/Meta/MetaProfile.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Meta {

void MetaNotification::Describe(engine::TypeDescription<MetaNotification>& d) {
  d.Optional("equipItems", &MetaNotification::equipItems);
  d.Field("moneyResource", &MetaNotification::moneyResource);
}

void MetaNotification::OnFirstFrame() {
  money = moneyResource ? MetaCounter(moneyResource->Name()) : 0;
  // A price equal to the money counts as affordable; null entries are skipped, and an empty list
  // hides the marker.
  const bool affordable = std::any_of(equipItems.begin(), equipItems.end(), [this](const EquipItem* item) {
    return item && !item->IsBought() && item->Price <= money;
  });
  GetSceneObject().SetActive(affordable);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::MetaNotification, "MetaNotification")
