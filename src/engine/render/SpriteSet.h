#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"

namespace engine {

// Sprites under names, for pictures inside text: `<sprite="Resources" index=2>` draws the third
// sprite of the set named "Resources".
//
//   {"id": "spritesets/Resources", "type": "SpriteSet",
//    "sprites": [{"name": "Wood", "sprite": "sprites/Icons/Wood"}, ...]}
class SpriteSet : public Asset {
 public:
  struct Entry {
    std::string name;
    const Sprite* sprite = nullptr;
    static void Describe(TypeDescription<Entry>& d) {
      d.Field("name", &Entry::name);
      d.Field("sprite", &Entry::sprite);
    }
  };

  const std::vector<Entry>& Entries() const { return _sprites; }
  int Count() const { return static_cast<int>(_sprites.size()); }
  // Null when the index is out of range.
  const Sprite* At(int index) const;
  // The first sprite of that name; null when none.
  const Sprite* Find(const std::string& name) const;
  // -1 when none.
  int IndexOf(const std::string& name) const;

  // The set of that asset name in the current content; null when none.
  static const SpriteSet* Named(const std::string& name);

  static void Describe(TypeDescription<SpriteSet>& d) { d.Field("sprites", &SpriteSet::_sprites); }

 private:
  std::vector<Entry> _sprites;
};

}  // namespace engine
