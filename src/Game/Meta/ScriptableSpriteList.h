#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/TypeDescription.h"

namespace engine {
class Sprite;
}

namespace Meta {

// A named list of sprites, the source from which an item's pictures are filled in while authoring.
class ScriptableSpriteList : public engine::Asset {
 public:
  // Authored fields: spriteList.
  static void Describe(engine::TypeDescription<ScriptableSpriteList>& d);

  const std::vector<const engine::Sprite*>& SpriteList() const { return spriteList; }

  std::vector<const engine::Sprite*> spriteList;
};

}  // namespace Meta
