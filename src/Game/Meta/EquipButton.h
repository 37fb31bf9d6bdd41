#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Meta {

class EquipButtonGroup;
class EquipItem;
class Shop;

// One item's button in the shop: its icon (locked until bought), its price tag, and a mark while
// the item is worn. A click opens the item's panel.
class EquipButton : public engine::Behaviour {
 public:
  // Authored fields: equipButtonGroup, equipItem, selector, itemIcon, priceText, priceTag, shop.
  static void Describe(engine::TypeDescription<EquipButton>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  Meta::EquipItem* EquipItem() const { return equipItem; }
  void SetSelected();
  void SetUnselected();
  bool SelectorShown() const;

  engine::Ref<EquipButtonGroup> equipButtonGroup;
  Meta::EquipItem* equipItem = nullptr;
  engine::Ref<engine::SceneObject> selector;
  engine::Ref<engine::ui::Image> itemIcon;
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<engine::SceneObject> priceTag;
  engine::Ref<Shop> shop;

 private:
  void ShowIcon();
  bool _attached = false;
  int _clickKey = 0;
  int _buyKey = 0;
};

}  // namespace Meta
