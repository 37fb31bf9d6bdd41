/*
 * Registers an asset type whose only authored field is a list of sprites, which may be left out.
 */
#include "Game/Meta/ScriptableSpriteList.h"

#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"

namespace Meta {

void ScriptableSpriteList::Describe(engine::TypeDescription<ScriptableSpriteList>& d) {
  d.Optional("spriteList", &ScriptableSpriteList::spriteList);
}

}  // namespace Meta

ENGINE_REGISTER_ASSET(Meta::ScriptableSpriteList, "ScriptableSpriteList")
