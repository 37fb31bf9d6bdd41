/*
 * Shows or hides one doll piece, first from the profile's entry for its part and afterwards from
 * EquipItem's select event.
 */
#include "Game/Meta/EquipView.h"

#include "Game/Meta/EquipItem.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Meta {

void EquipView::Describe(engine::TypeDescription<EquipView>& d) { d.Field("item", &EquipView::item); }

// Listening from creation: the piece hides itself, and a hidden piece must still hear when its item
// is worn.
void EquipView::OnCreated() {
  _selectKey = EquipItem::SelectHandler.Add([this](const EquipItem* worn) {
    // Items of other parts are ignored; one of the same part shows its own piece and hides the
    // rest.
    if (!item || !worn || worn->Part != item->Part) return;
    GetSceneObject().SetActive(worn == item);
  });
  _listening = true;
}

void EquipView::OnFirstFrame() {
  if (!item) return;
  const auto* profile = ActiveMetaProfile();
  // Without a profile or an entry only a piece of set Empty shows; an entry overrides this either
  // way.
  bool shown = item->Set == Set::Empty;
  if (profile) {
    const auto worn = profile->Equip().find(item->Part);
    if (worn != profile->Equip().end()) shown = worn->second == item->Name();
  }
  GetSceneObject().SetActive(shown);
}

void EquipView::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  EquipItem::SelectHandler.Remove(_selectKey);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::EquipView, "EquipView")
