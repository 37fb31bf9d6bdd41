/*
 * Toggles a unit between inside and outside at each touch, using the list shared by all portals as
 * the memory of which half comes next. Leaving the trigger zone has no effect here.
 */
#include "Game/Level/Hazards/Portal.h"

#include <algorithm>

#include "Game/Level/Hazards/PortalableUnit.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "engine/physics/Collider2D.h"

namespace Level::Hazards {

void Portal::Describe(engine::TypeDescription<Portal>& d) { d.Optional("particle", &Portal::particle); }

void Portal::OnTriggerEnter(engine::Collider2D& other) {
  auto* unit = PortalableUnit::Of(other);
  if (!unit) return;
  if (particle) {
    // Shown afresh, its animation starts again.
    particle->SetActive(false);
    particle->SetActive(true);
  }
  auto& inside = PortalableUnit::UnitsInPortals();
  // A unit touching portal A is not listed, so it is added and enters; touching B it is found,
  // removed and exits; a third touch takes it in again. Touching A twice does the same.
  const auto found = std::find_if(inside.begin(), inside.end(), [unit](const engine::Ref<PortalableUnit>& ref) { return ref.Get() == unit; });
  if (found != inside.end()) {
    inside.erase(found);
    unit->Exit();
  } else {
    inside.emplace_back(unit);
    unit->Enter();
  }
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::Portal, "Portal")
