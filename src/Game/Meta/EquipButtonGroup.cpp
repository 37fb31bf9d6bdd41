/*
 * Keeps one body part down to a single worn item among its buttons. Load collects the buttons and
 * puts the profile's item back on, and later choices arrive through the shop window's event. Both
 * paths end in SetSelected, which takes the other items off, wears the chosen one, restyles the
 * big button and raises UpdateHanlder.
 */
#include "Game/Meta/EquipButtonGroup.h"

#include <algorithm>

#include "Game/Meta/EquipButton.h"
#include "Game/Meta/EquipItem.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Meta/SetIcon.h"
#include "Game/Meta/ShopWindow.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Meta {

engine::Callbacks<> EquipButtonGroup::InitHandler;
engine::Callbacks<> EquipButtonGroup::UpdateHanlder;

void EquipButtonGroup::Describe(engine::TypeDescription<EquipButtonGroup>& d) {
  d.Optional("icon", &EquipButtonGroup::icon);
  d.Optional("setIcon", &EquipButtonGroup::setIcon);
  d.Optional("equipBtns", &EquipButtonGroup::equipBtns);
}

void EquipButtonGroup::OnFirstFrame() {
  if (!_listening) {
    _selectedKey = ShopWindow::ItemSelectedHandler.Add([this](const EquipItem* item) { OnItemSelected(item); });
    _listening = true;
  }
  StartRoutine(Load());
}

void EquipButtonGroup::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  ShopWindow::ItemSelectedHandler.Remove(_selectedKey);
}

// Two frames after the map opens, so that the shop window has cleared the set counters.
engine::Routine EquipButtonGroup::Load() {
  co_await engine::Frames(2);
  // The list must be filled before the profile is asked, because the first button added decides
  // the part used as the key below.
  for (const auto& button : equipBtns) AddToList(button.Get());
  const auto* profile = ActiveMetaProfile();
  if (profile) {
    const auto worn = profile->Equip().find(part);
    if (worn != profile->Equip().end()) {
      for (const auto& button : equipButtons) {
        if (button && button->EquipItem() && button->EquipItem()->Name() == worn->second) {
          SetSelected(button.Get());
          if (auto* set = setIcon.Get()) set->SetSet(button->EquipItem()->Set);
          break;
        }
      }
    }
  }
  // Raised even when there is no profile or no matching button, so listeners hear that loading is
  // over in each case.
  InitHandler.Raise();
}

void EquipButtonGroup::AddToList(EquipButton* button) {
  if (!button) return;
  // A button already in the list is not added again.
  if (std::any_of(equipButtons.begin(), equipButtons.end(), [button](const auto& ref) { return ref.Get() == button; })) return;
  if (equipButtons.empty() && button->EquipItem()) part = button->EquipItem()->Part;
  equipButtons.emplace_back(button);
}

void EquipButtonGroup::SetSelected(EquipButton* chosen) {
  // The others come off before the chosen item goes on. UnSelect writes 0 for an item's passive
  // ability, so in the opposite order an ability shared by both items would end up off.
  for (const auto& ref : equipButtons) {
    EquipButton* button = ref.Get();
    if (!button || button == chosen) continue;
    button->SetUnselected();
  }
  if (chosen) {
    currentEquipItem = chosen->EquipItem();
    chosen->SetSelected();
    // The three pictures are highlighted, normal and pressed, at indexes 0, 1 and 2. An item
    // without them leaves the big button as it was.
    if (currentEquipItem && currentEquipItem->BigButtonSprites.size() == 3) {
      if (auto* image = icon.Get()) {
        image->SetSprite(currentEquipItem->BigButtonSprites[1]);
        if (auto* big = image->GetSceneObject().GetComponent<engine::ui::Button>()) {
          // Two looks are replaced in a copy of the state, so whatever else it holds goes back
          // unchanged.
          engine::ui::SpriteState looks = big->GetSpriteState();
          looks.highlightedSprite = currentEquipItem->BigButtonSprites[0];
          looks.pressedSprite = currentEquipItem->BigButtonSprites[2];
          big->SetSpriteState(looks);
        }
      }
    }
  }
  UpdateHanlder.Raise();
}

Set EquipButtonGroup::GetSelectedItemSet() const { return currentEquipItem ? currentEquipItem->Set : Set::Empty; }

EquipButton* EquipButtonGroup::ButtonOf(const EquipItem* item) const {
  for (const auto& ref : equipButtons) {
    if (ref && ref->EquipItem() == item) return ref.Get();
  }
  return nullptr;
}

void EquipButtonGroup::OnItemSelected(const EquipItem* item) {
  // The event is static and reaches the groups of other parts too, so each one answers only for
  // its own part.
  if (!item || item->Part != part) return;
  if (EquipButton* button = ButtonOf(item)) {
    SetSelected(button);
    if (auto* set = setIcon.Get()) set->SetSet(item->Set);
  }
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::EquipButtonGroup, "EquipButtonGroup")
