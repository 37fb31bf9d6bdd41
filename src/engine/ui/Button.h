#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {
namespace ui {

// A pressable control: a click on it while interactable raises onClick.
//
//   {"type": "Button", "transition": "SpriteSwap", "spriteState": {"pressedSprite": "sprites/Ui/Ok2"},
//    "onClick": [{"target": "#window", "component": "Options", "method": "Close"}]}
class Button : public Selectable {
 public:
  static void Describe(TypeDescription<Button>& d);

  UIEvent<>& OnClick() { return _onClick; }
  // Raises onClick as a click would; nothing while not interactable.
  void Press();

  void OnPointerClick(PointerEventData& data) override;

 private:
  UIEvent<> _onClick;
};

}  // namespace ui
}  // namespace engine
