/*
 * Keeps an equipment item's bought flag, worn state and pictures. Buy and IsBought share a profile
 * counter named after the item. Select and UnSelect form a pair guarded by isSelected: they move
 * the counter of the item's set up and down by one, switch the passive ability and, on Select,
 * record the item under its part. BuyHandler and SelectHandler then tell the shop and the paper
 * doll.
 */
#include "Game/Meta/EquipItem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Game/Meta/MetaProfile.h"
#include "Game/Meta/ScriptableSpriteList.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Log.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"

namespace Meta {

engine::Callbacks<const EquipItem*> EquipItem::BuyHandler;
engine::Callbacks<const EquipItem*> EquipItem::SelectHandler;

namespace {
std::string EquipItemLower(std::string text) {
  // The character is taken as unsigned because tolower is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}
}  // namespace

void EquipItem::Describe(engine::TypeDescription<EquipItem>& d) {
  d.Optional("Price", &EquipItem::Price);
  d.Optional("PassiveAbility", &EquipItem::PassiveAbility);
  d.Field("Set", &EquipItem::Set);
  d.Field("Part", &EquipItem::Part);
  d.Optional("BoughtIconSprite", &EquipItem::BoughtIconSprite);
  d.Optional("LockedIconSprite", &EquipItem::LockedIconSprite);
  d.Optional("SpriteForWindow", &EquipItem::SpriteForWindow);
  d.Optional("BigButtonSprites", &EquipItem::BigButtonSprites);
  d.Optional("DollSprite", &EquipItem::DollSprite);
  d.Optional("spriteList", &EquipItem::spriteList);
  d.Check([](const EquipItem& item, const engine::ReadContext& where) {
    // No pictures at all is allowed; otherwise there must be exactly three, since the button group
    // reads them by index.
    if (!item.BigButtonSprites.empty() && item.BigButtonSprites.size() != 3) {
      where.At("BigButtonSprites").Error("holds three sprites (highlighted, normal, pressed)");
    }
    if (item.Price < 0) where.At("Price").Error("is below 0");
  });
}

bool EquipItem::IsBought() const { return MetaCounter(Name()) == 1; }

void EquipItem::Buy() const {
  if (auto* profile = ActiveMetaProfile()) profile->SavePersistentResourceCount(Name(), 1.0f);
  // Raised after the save, because a button that hears it asks IsBought again to choose its icon.
  BuyHandler.Raise(this);
}

void EquipItem::Select() {
  // Makes wearing count once: with the set's counter at 2, two calls in a row give 3, not 4.
  if (isSelected) return;
  auto* profile = ActiveMetaProfile();
  // Leaves isSelected false when there is no profile, so a later call can still count the item.
  if (!profile) return;
  const std::string set(SetName(Set));
  profile->SavePersistentResourceCount(set, profile->GetPersistentResourceCount(set) + 1.0f);
  if (PassiveAbility) profile->SavePersistentResourceCount(PassiveAbility->Name(), 1.0f);
  profile->Equip()[Part] = Name();
  isSelected = true;
  // Comes last, so listeners find the counters and the part's entry already updated.
  SelectHandler.Raise(this);
}

void EquipItem::UnSelect() {
  // The group calls this on all buttons but the chosen one; only an item that Select counted may
  // lower its set's counter.
  if (!isSelected) return;
  isSelected = false;
  auto* profile = ActiveMetaProfile();
  if (!profile) return;
  const std::string set(SetName(Set));
  profile->SavePersistentResourceCount(set, profile->GetPersistentResourceCount(set) - 1.0f);
  if (PassiveAbility) profile->SavePersistentResourceCount(PassiveAbility->Name(), 0.0f);
}

void EquipItem::LoadSpites() {
  if (!spriteList) return;
  const std::string set = EquipItemLower(std::string(SetName(Set)));
  // Sprite names call the body part "chestarmor"; the other parts go by their own names in lower
  // case.
  const std::string partName = Part == Profile::EquipPart::Body ? "chestarmor"
                                                                 : EquipItemLower(std::string(Profile::EquipPartName(Part).value_or("")));
  for (const engine::Sprite* sprite : spriteList->SpriteList()) {
    if (!sprite) continue;
    const std::string name = EquipItemLower(sprite->Name());
    if (name.find(set) == std::string::npos || name.find(partName) == std::string::npos) continue;
    // The first word that fits decides, so a name with both "big" and "normal" is the window
    // picture. When several sprites fit one field, the last in the list stays.
    if (name.find("big") != std::string::npos) {
      SpriteForWindow = sprite;
    } else if (name.find("locked") != std::string::npos) {
      LockedIconSprite = sprite;
    } else if (name.find("normal") != std::string::npos) {
      BoughtIconSprite = sprite;
    }
  }
  // For Body and a Set of value 1 this gives "chestarmor02_btn_", and the first name sought is
  // "chestarmor02_btn_hover". Unlike the search above, this match is exact and case-sensitive.
  const std::string prefix = partName + "0" + std::to_string(static_cast<int>(Set) + 1) + "_btn_";
  std::vector<const engine::Sprite*> buttons;
  // The order matches BigButtonSprites: highlighted, normal, pressed.
  for (const char* look : {"hover", "normal", "pressed"}) {
    const auto found = std::find_if(spriteList->SpriteList().begin(), spriteList->SpriteList().end(),
                                    [&](const engine::Sprite* sprite) { return sprite && sprite->Name() == prefix + look; });
    if (found == spriteList->SpriteList().end()) {
      engine::Log::Message(":(");
      // BigButtonSprites is assigned only once all three are found, so a missing one leaves the
      // old list whole.
      return;
    }
    buttons.push_back(*found);
  }
  BigButtonSprites = buttons;
}

}  // namespace Meta

ENGINE_REGISTER_ENUM(Profile::EquipPart, "EquipPart",
                     {{"Helmet", Profile::EquipPart::Helmet},
                      {"RightHand", Profile::EquipPart::RightHand},
                      {"LeftHand", Profile::EquipPart::LeftHand},
                      {"Body", Profile::EquipPart::Body},
                      {"Legs", Profile::EquipPart::Legs}})
ENGINE_REGISTER_ASSET(Meta::EquipItem, "EquipItem")
