/*
 * Names the pair's two template fields for the content reader and registers the pair as a plain
 * record.
 */
#include "Game/Level/Bonuses/ResourcePackPair.h"

#include "engine/content/Registration.h"
#include "engine/content/Template.h"

namespace Level::Bonuses {

void ResourcePackPair::Describe(engine::TypeDescription<ResourcePackPair>& d) {
  d.Field("normal", &ResourcePackPair::normal);
  d.Field("improved", &ResourcePackPair::improved);
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_RECORD(Level::Bonuses::ResourcePackPair, "ResourcePackPair")
