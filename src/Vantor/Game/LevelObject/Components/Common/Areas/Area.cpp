/*
 * Describes one authored circle and checks its radius while it is being read, so a negative radius
 * is reported against its own key.
 */
#include "Vantor/Game/LevelObject/Components/Common/Areas/Area.h"

#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Common::Areas {

void Area::Describe(engine::TypeDescription<Area>& d) {
  d.Optional("areaCenter", &Area::_areaCenter);
  d.Field("areaRadius", &Area::_areaRadius);
  d.Check([](const Area& area, const engine::ReadContext& where) {
    // A radius of 0 passes; -0.5 is reported.
    if (area._areaRadius < 0.0f) where.At("areaRadius").Error("must not be negative");
  });
}

}  // namespace Vantor::Game::LevelObject::Components::Common::Areas

ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Common::Areas::Area, "Area")
