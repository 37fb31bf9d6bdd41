/*
 * Looks up sprites by index or name within a set, and sets by name within the current content.
 * Lookups are linear scans that return the first match, and misses give null or -1 without
 * logging.
 */
#include "engine/render/SpriteSet.h"

#include "engine/content/ContentDatabase.h"
#include "engine/content/Registration.h"

namespace engine {

const Sprite* SpriteSet::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return _sprites[static_cast<size_t>(index)].sprite;
}

int SpriteSet::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < _sprites.size(); ++i) {
    if (_sprites[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// A missing name yields -1, which At turns into null.
const Sprite* SpriteSet::Find(const std::string& name) const { return At(IndexOf(name)); }

const SpriteSet* SpriteSet::Named(const std::string& name) {
  const ContentDatabase* database = ContentDatabase::Current();
  if (!database) return nullptr;
  for (const auto& asset : database->Assets()) {
    // Assets of other types fail the cast and are skipped, even if they share the name.
    if (auto* set = dynamic_cast<const SpriteSet*>(asset.get()); set && set->Name() == name) return set;
  }
  return nullptr;
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::SpriteSet::Entry, "SpriteSetEntry")
ENGINE_REGISTER_ASSET(engine::SpriteSet, "SpriteSet")
