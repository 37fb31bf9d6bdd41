/*
 * Exposes a work point's occupancy to authored content and registers the component.
 */
#include "Vantor/Game/LevelObject/Components/Work/OccupableWorkpoint.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Work {

void OccupableWorkpoint::Describe(engine::TypeDescription<OccupableWorkpoint>& d) {
  // A point may be authored as already taken; without these fields it starts free with worker id
  // 0.
  d.Optional("isOcupied", &OccupableWorkpoint::_isOcupied);
  d.Optional("workerId", &OccupableWorkpoint::_workerId);
}

}  // namespace Vantor::Game::LevelObject::Components::Work

ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::Work::OccupableWorkpoint, "OccupableWorkpoint")
