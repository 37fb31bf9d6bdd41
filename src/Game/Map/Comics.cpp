/*
 * Ties a comic's authored fields to its members for loading and rejects a comic that has no
 * frames.
 */
#include "Game/Map/Comics.h"

#include "Vantor/Common/Audio/AudioData.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/Template.h"

namespace Map {

void Comics::Describe(engine::TypeDescription<Comics>& d) {
  d.Field("comicsFrames", &Comics::_comicsFrames);
  d.Optional("showAfterLevel", &Comics::_showAfterLevel);
  d.Optional("comicsPrefab", &Comics::_comicsPrefab);
  d.Optional("sound", &Comics::_sound);
  // A required list can be present and still empty, so its length is checked separately and the
  // error is placed at the comicsFrames field.
  d.Check([](const Comics& comics, const engine::ReadContext& where) {
    if (comics._comicsFrames.empty()) where.At("comicsFrames").Error("a comic needs at least one frame");
  });
}

}  // namespace Map

ENGINE_REGISTER_ASSET(Map::Comics, "Map.Comics")
