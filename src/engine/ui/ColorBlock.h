/*
 * Holds one tint per selectable state, each with a default and a content key.
 */
#pragma once

#include "engine/Color.h"
#include "engine/content/TypeDescription.h"

namespace engine {
namespace ui {

// The tints a colour-tint selectable gives its graphic in its states.
struct ColorBlock {
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  // Graphic::DrawColor multiplies the tint in, so the 0.5 alpha fades as well as darkens: a
  // graphic with alpha 0.8 is drawn at 0.4.
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  static void Describe(TypeDescription<ColorBlock>& d) {
    d.Optional("normalColor", &ColorBlock::normalColor);
    d.Optional("highlightedColor", &ColorBlock::highlightedColor);
    d.Optional("pressedColor", &ColorBlock::pressedColor);
    d.Optional("selectedColor", &ColorBlock::selectedColor);
    d.Optional("disabledColor", &ColorBlock::disabledColor);
  }
};

}  // namespace ui
}  // namespace engine
