#pragma once

#include <string>

#include "engine/content/TypeDescription.h"

namespace engine {
class Sprite;
}

namespace Map {

// One step of a comic: the picture shown and its caption's localization key (none for a picture
// without words).
class ComicsFrame {
 public:
  // Authored fields: sprite, localizationKey.
  static void Describe(engine::TypeDescription<ComicsFrame>& d);

  const engine::Sprite* Sprite() const { return _sprite; }
  const std::string& LocalizationKey() const { return _localizationKey; }

  const engine::Sprite* _sprite = nullptr;
  std::string _localizationKey;
};

}  // namespace Map
