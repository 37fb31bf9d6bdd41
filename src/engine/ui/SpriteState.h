#pragma once

#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace ui {

// The sprites a sprite-swap selectable shows in its states (the image's own sprite is the normal
// look; a state without a sprite shows it too).
struct SpriteState {
  const Sprite* highlightedSprite = nullptr;
  const Sprite* pressedSprite = nullptr;
  const Sprite* selectedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;

  static void Describe(TypeDescription<SpriteState>& d) {
    d.Optional("highlightedSprite", &SpriteState::highlightedSprite);
    d.Optional("pressedSprite", &SpriteState::pressedSprite);
    d.Optional("selectedSprite", &SpriteState::selectedSprite);
    d.Optional("disabledSprite", &SpriteState::disabledSprite);
  }
};

}  // namespace ui
}  // namespace engine
