/*
 * Draws one shop button from its item's state and passes clicks on to the shop. OnFirstFrame adds
 * the listeners and sets the first look, and a purchase of the same item redraws it.
 * EquipButtonGroup drives SetSelected and SetUnselected, which change the item and the mark
 * together.
 */
#include "Game/Meta/EquipButton.h"

#include <string>

#include "Game/Meta/EquipButtonGroup.h"
#include "Game/Meta/EquipItem.h"
#include "Game/Meta/Shop.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Meta {

void EquipButton::Describe(engine::TypeDescription<EquipButton>& d) {
  d.Optional("equipButtonGroup", &EquipButton::equipButtonGroup);
  d.Field("equipItem", &EquipButton::equipItem);
  d.Optional("selector", &EquipButton::selector);
  d.Optional("itemIcon", &EquipButton::itemIcon);
  d.Optional("priceText", &EquipButton::priceText);
  d.Optional("priceTag", &EquipButton::priceTag);
  d.Optional("shop", &EquipButton::shop);
}

void EquipButton::OnFirstFrame() {
  // Keeps a second call from adding the listeners twice, and tells OnDestroyed whether there are
  // keys to remove.
  if (_attached) return;
  _attached = true;
  if (auto* button = GetSceneObject().GetComponent<engine::ui::Button>()) {
    _clickKey = button->OnClick().AddListener([this] {
      if (auto* opener = shop.Get()) opener->Open(equipItem);
    });
  }
  _buyKey = EquipItem::BuyHandler.Add([this](const Meta::EquipItem* bought) {
    // BuyHandler is shared by all items, so the purchase of another one is ignored.
    if (bought == equipItem) ShowIcon();
  });
  ShowIcon();
  if (auto* text = priceText.Get()) text->SetText(equipItem ? std::to_string(equipItem->Price) : "");
}

void EquipButton::OnDestroyed() {
  if (!_attached) return;
  _attached = false;
  if (auto* button = GetSceneObject().GetComponent<engine::ui::Button>()) button->OnClick().RemoveListener(_clickKey);
  // The handler is static and outlives the button, while its listener uses this, so it has to go
  // here.
  EquipItem::BuyHandler.Remove(_buyKey);
}

void EquipButton::ShowIcon() {
  if (!equipItem) return;
  const bool bought = equipItem->IsBought();
  if (auto* icon = itemIcon.Get()) icon->SetSprite(bought ? equipItem->BoughtIconSprite : equipItem->LockedIconSprite);
  if (auto* tag = priceTag.Get()) tag->SetActive(!bought);
}

void EquipButton::SetSelected() {
  // The item keeps the worn state and its counters; the mark only mirrors it, so a button without
  // a mark still wears its item.
  if (equipItem) equipItem->Select();
  if (auto* mark = selector.Get()) mark->SetActive(true);
}

void EquipButton::SetUnselected() {
  if (equipItem) equipItem->UnSelect();
  if (auto* mark = selector.Get()) mark->SetActive(false);
}

bool EquipButton::SelectorShown() const {
  const auto* mark = selector.Get();
  return mark && mark->ActiveSelf();
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::EquipButton, "EquipButton")
