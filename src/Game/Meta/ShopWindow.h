#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Sprite;
template <class T>
class TypeDescription;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace Vantor::Game::Resources {
class Resource;
}

namespace Meta {

class EquipItem;
class EquipButtonGroup;
class SetIcon;
class SetIndicator;

// The shop's item panel: the item's name, ability, set, price and picture, and one button that buys
// the item (when the money covers it) or wears it once bought. Entering the map it clears the set
// counters, which the body parts' button groups then count again from the worn items.
class ShopWindow : public engine::Behaviour {
 public:
  // Asks the part's button group to wear the item.
  static engine::Callbacks<const EquipItem*> ItemSelectedHandler;
  // A purchase finished.
  static engine::Callbacks<> ItemBoughtHandler;

  // Authored fields: moneyResource, title, description, setName, price, itemImage, button, window,
  // buyText, equipText, buyButtonSprites, selectButtonSprites, setIndicators, setIcons, groups.
  static void Describe(engine::TypeDescription<ShopWindow>& d);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void Show(EquipItem* equipItem);
  void Close();
  // Bound to the button: wears a bought item, or buys it when the money (read again now) covers the
  // price. A purchase that the money cannot cover changes nothing.
  void Press();

  bool IsOpen() const;
  EquipItem* CurrentItem() const { return currentItem; }

  const ::Vantor::Game::Resources::Resource* moneyResource = nullptr;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> description;
  engine::Ref<engine::ui::Text> setName;
  engine::Ref<engine::ui::Text> price;
  engine::Ref<engine::ui::Image> itemImage;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::SceneObject> window;
  engine::Ref<engine::SceneObject> buyText;
  engine::Ref<engine::SceneObject> equipText;
  std::vector<const engine::Sprite*> buyButtonSprites;
  std::vector<const engine::Sprite*> selectButtonSprites;
  std::vector<engine::Ref<SetIndicator>> setIndicators;
  std::vector<engine::Ref<SetIcon>> setIcons;
  // The body parts' groups, whose items are counted again on entering the map.
  std::vector<engine::Ref<EquipButtonGroup>> groups;
  EquipItem* currentItem = nullptr;
  int money = 0;

 private:
  int ReadMoney() const;
  void UpdateButton();
  bool _attached = false;
  int _clickKey = 0;
};

}  // namespace Meta
