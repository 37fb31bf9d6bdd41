/*
 * Runs the shop's item panel from showing an item to buying or wearing it. Show remembers the item
 * and fills the widgets, UpdateButton dresses the one button for buying or wearing, and Press asks
 * the item again whether it is bought and acts on the answer. The money member is a copy of the
 * profile's counter and is read again before each decision to buy. The choice leaves through two
 * static callbacks shared by all windows.
 */
#include "Game/Meta/ShopWindow.h"

#include <string>

#include "Game/Level/ActivePlayer.h"
#include "Game/Meta/EquipButton.h"
#include "Game/Meta/EquipButtonGroup.h"
#include "Game/Meta/EquipItem.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Meta/SetIcon.h"
#include "Game/Meta/SetIndicator.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Meta {

using ::Vantor::Common::Localization::LocalizationManager;

engine::Callbacks<const EquipItem*> ShopWindow::ItemSelectedHandler;
engine::Callbacks<> ShopWindow::ItemBoughtHandler;

namespace {
const engine::Sprite* ShopWindowSprite(const std::vector<const engine::Sprite*>& sprites, std::size_t index) {
  // An authored list may be short or empty; a slot past its end gives null instead of a read out
  // of bounds.
  return index < sprites.size() ? sprites[index] : nullptr;
}
}  // namespace

void ShopWindow::Describe(engine::TypeDescription<ShopWindow>& d) {
  d.Field("moneyResource", &ShopWindow::moneyResource);
  d.Optional("title", &ShopWindow::title);
  d.Optional("description", &ShopWindow::description);
  d.Optional("setName", &ShopWindow::setName);
  d.Optional("price", &ShopWindow::price);
  d.Optional("itemImage", &ShopWindow::itemImage);
  d.Optional("button", &ShopWindow::button);
  d.Optional("window", &ShopWindow::window);
  d.Optional("buyText", &ShopWindow::buyText);
  d.Optional("equipText", &ShopWindow::equipText);
  d.Optional("buyButtonSprites", &ShopWindow::buyButtonSprites);
  d.Optional("selectButtonSprites", &ShopWindow::selectButtonSprites);
  d.Optional("setIndicators", &ShopWindow::setIndicators);
  d.Optional("setIcons", &ShopWindow::setIcons);
  d.Optional("groups", &ShopWindow::groups);
}

void ShopWindow::OnCreated() {
  // The groups count the worn items again two frames from now. Items worn on an earlier visit are
  // still marked worn in memory; they are marked off here with the counters, or wearing them again
  // would count nothing and the set bonuses would be lost.
  if (auto* profile = ActiveMetaProfile()) {
    // WearableSets leaves out Empty, so no counter is written for items of no set.
    for (Set set : WearableSets) profile->SavePersistentResourceCount(SetName(set), 0.0f);
  }
  for (const auto& group : groups) {
    if (!group) continue;
    for (const auto& equipButton : group->equipBtns) {
      // Items are reached through the buttons of the listed groups, so an item outside them keeps
      // its worn mark.
      if (equipButton && equipButton->EquipItem()) equipButton->EquipItem()->isSelected = false;
    }
  }
  engine::Log::Message("Reset");
}

void ShopWindow::OnFirstFrame() {
  // The flag prevents a second listener; without a button it stays false, and OnDestroyed then has
  // nothing to remove.
  if (!_attached) {
    if (auto* pressed = button.Get()) {
      // The listener captures this, so its key is kept for OnDestroyed; left in place, it could be
      // called after the window is gone.
      _clickKey = pressed->OnClick().AddListener([this] { Press(); });
      _attached = true;
    }
  }
  money = ReadMoney();
}

void ShopWindow::OnDestroyed() {
  if (!_attached) return;
  _attached = false;
  if (auto* pressed = button.Get()) pressed->OnClick().RemoveListener(_clickKey);
}

// Without a money resource the balance reads as 0, so an unbought item with a price above 0 cannot
// be bought.
int ShopWindow::ReadMoney() const { return moneyResource ? MetaCounter(moneyResource->Name()) : 0; }

bool ShopWindow::IsOpen() const {
  const auto* panel = window.Get();
  return panel && panel->ActiveSelf();
}

// A null item changes nothing: the panel stays as it was, open or closed.
void ShopWindow::Show(EquipItem* equipItem) {
  if (!equipItem) return;
  currentItem = equipItem;
  money = ReadMoney();
  if (auto* text = title.Get()) text->SetText(LocalizationManager::GetString(equipItem->Name()));
  if (auto* text = description.Get()) {
    // Starts empty so that an item without a passive ability clears the text of the item shown
    // before.
    std::string ability;
    if (equipItem->PassiveAbility) {
      ability = LocalizationManager::GetString(equipItem->PassiveAbility->Name());
    }
    text->SetText(ability);
  }
  // The key is the set's name plus "Set": Speed looks up "SpeedSet".
  if (auto* text = setName.Get()) text->SetText(LocalizationManager::GetString(std::string(SetName(equipItem->Set)) + "Set"));
  if (auto* text = price.Get()) text->SetText(std::to_string(equipItem->Price));
  if (auto* image = itemImage.Get()) image->SetSprite(equipItem->SpriteForWindow);
  // Must come after currentItem and money are set, since both decide how the button looks.
  UpdateButton();
  for (const auto& indicator : setIndicators) {
    if (indicator) indicator->Show(equipItem->Set);
  }
  for (const auto& icon : setIcons) {
    if (icon) icon->Show(equipItem->Set);
  }
  if (auto* panel = window.Get()) panel->SetActive(true);
}

void ShopWindow::Close() {
  if (auto* panel = window.Get()) panel->SetActive(false);
}

void ShopWindow::UpdateButton() {
  auto* pressed = button.Get();
  if (!pressed || !currentItem) return;
  const bool bought = currentItem->IsBought();
  auto* image = pressed->GetSceneObject().GetComponent<engine::ui::Image>();
  // A copy is changed and set back as a whole, so a look not assigned below, such as the disabled
  // sprite of a bought item, keeps its present value.
  engine::ui::SpriteState looks = pressed->GetSpriteState();
  // Both lists share one order: 0 highlighted, 1 normal and pressed, 2 selected. Slot 3, disabled,
  // is read for buying only.
  const auto& sprites = bought ? selectButtonSprites : buyButtonSprites;
  if (image) image->SetSprite(ShopWindowSprite(sprites, 1));
  looks.highlightedSprite = ShopWindowSprite(sprites, 0);
  looks.pressedSprite = ShopWindowSprite(sprites, 1);
  looks.selectedSprite = ShopWindowSprite(sprites, 2);
  if (!bought) looks.disabledSprite = ShopWindowSprite(sprites, 3);
  pressed->SetSpriteState(looks);
  if (auto* caption = equipText.Get()) caption->SetActive(bought);
  if (auto* caption = buyText.Get()) caption->SetActive(!bought);
  if (auto* text = price.Get()) text->GetSceneObject().SetActive(!bought);
  // A bought item can be worn at any balance. For an unbought one the price may take the whole
  // balance: with 100 in hand a price of 100 enables the button and 101 does not.
  pressed->SetInteractable(bought || money >= currentItem->Price);
}

void ShopWindow::Press() {
  if (!currentItem) return;
  if (!currentItem->IsBought()) {
    // The money is read again: the button may have been made interactive by an older figure, and a
    // second press must not pay twice or go below zero.
    money = ReadMoney();
    auto* profile = ActiveMetaProfile();
    if (!profile || !moneyResource || money < currentItem->Price) {
      // Nothing has been written at this point; the button is refreshed with the figure just read
      // and the panel stays open.
      UpdateButton();
      return;
    }
    money -= currentItem->Price;
    // The reduced balance is stored before the callbacks run, so listeners that read the profile
    // find the price already paid: 120 less 50 is stored as 70.
    profile->SavePersistentResourceCount(moneyResource->Name(), static_cast<float>(money));
    currentItem->Buy();
    ItemBoughtHandler.Raise();
    // A purchase also raises the selection, so the new item is put on without a second press.
    ItemSelectedHandler.Raise(currentItem);
    UpdateButton();
    ::Vantor::Game::Resources::ResourceValue empty;
    ::Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
        ::Vantor::Game::Resources::ResourceValueEvent(::Vantor::Game::Resources::ResourceValueEventType::ResourceValueChanged, &empty));
  } else {
    // No money moves for an item already bought; the press only asks for it to be worn.
    ItemSelectedHandler.Raise(currentItem);
  }
  // What the shop changed reaches the profile file at once, so that no purchase is lost.
  ::Level::SaveActivePlayer();
  Close();
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::ShopWindow, "ShopWindow")
ENGINE_REGISTER_METHOD(Meta::ShopWindow, "Close", &Meta::ShopWindow::Close)
