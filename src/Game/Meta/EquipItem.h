#pragma once

#include <vector>

#include "Game/Meta/Set.h"
#include "Game/Profile/EquipPart.h"
#include "engine/Callbacks.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeDescription.h"

namespace engine {
class Sprite;
}
namespace Vantor::Game::Resources {
class Resource;
}

namespace Meta {

class ScriptableSpriteList;

// One piece of the heroine's equipment, sold in the shop. Its asset name keys everything: the
// profile's bought flag, the worn item of its part, its localization key. Names contain the name of
// their set ("LuckyHelmet"), by which the map counts the worn items of a set.
class EquipItem : public engine::Asset {
 public:
  static engine::Callbacks<const EquipItem*> BuyHandler;
  static engine::Callbacks<const EquipItem*> SelectHandler;

  // Authored fields: Price, PassiveAbility, Set, Part, BoughtIconSprite, LockedIconSprite,
  // SpriteForWindow, BigButtonSprites, DollSprite, spriteList.
  static void Describe(engine::TypeDescription<EquipItem>& d);

  // The profile's flag named after the item is 1.
  bool IsBought() const;
  // Marks the item bought in the active profile.
  void Buy() const;
  // Wears the item: one more of its set, its ability on, the part's worn item set to it.
  void Select();
  // Takes the item off: one less of its set, its ability off; the part's entry stays until the next
  // item of the part is worn.
  void UnSelect();
  // Fills the pictures from spriteList by their names (an authoring step).
  void LoadSpites();

  int Price = 0;
  const ::Vantor::Game::Resources::Resource* PassiveAbility = nullptr;
  Meta::Set Set = Meta::Set::Empty;
  Profile::EquipPart Part = Profile::EquipPart::Helmet;
  const engine::Sprite* BoughtIconSprite = nullptr;
  const engine::Sprite* LockedIconSprite = nullptr;
  const engine::Sprite* SpriteForWindow = nullptr;
  // The part's big button while this item is worn: highlighted, normal, pressed.
  std::vector<const engine::Sprite*> BigButtonSprites;
  const engine::Sprite* DollSprite = nullptr;
  // Worn now; in memory only.
  bool isSelected = false;
  const ScriptableSpriteList* spriteList = nullptr;
};

}  // namespace Meta
