/*
 * Ties the fields of one comic step for loading; the sprite is required, while the caption key may
 * be left out.
 */
#include "Game/Map/ComicsFrame.h"

#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"

namespace Map {

void ComicsFrame::Describe(engine::TypeDescription<ComicsFrame>& d) {
  d.Field("sprite", &ComicsFrame::_sprite);
  d.Optional("localizationKey", &ComicsFrame::_localizationKey);
}

}  // namespace Map

ENGINE_REGISTER_RECORD(Map::ComicsFrame, "Map.ComicsFrame")
