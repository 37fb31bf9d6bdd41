/*
 * Sends a unit into portal running when it enters the zone and out again when it leaves, creating
 * an effect each time. Unlike Portal, it does not use the shared list of units: the trigger's two
 * events already tell entry from exit.
 */
#include "Game/Level/Hazards/PortalFilled.h"

#include "Game/Level/Hazards/PortalableUnit.h"
#include "engine/SceneObject.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "engine/content/Template.h"
#include "engine/content/TypeDescription.h"
#include "engine/physics/Collider2D.h"

namespace Level::Hazards {

void PortalFilled::Describe(engine::TypeDescription<PortalFilled>& d) {
  d.Optional("particle", &PortalFilled::particle);
  d.Optional("particlesOffset", &PortalFilled::particlesOffset);
}

void PortalFilled::OnTriggerEnter(engine::Collider2D& other) {
  auto* unit = PortalableUnit::Of(other);
  if (!unit) return;
  unit->Enter();
  Effect(other);
}

void PortalFilled::OnTriggerExit(engine::Collider2D& other) {
  auto* unit = PortalableUnit::Of(other);
  if (!unit) return;
  unit->Exit();
  Effect(other);
}

void PortalFilled::Effect(engine::Collider2D& other) const {
  if (!particle) return;
  // The position is that of the collider's own object, which may be the unit's feet rather than
  // the unit. At (2, 3, 0) with offset (0, 1, 0) the effect appears at (2, 4, 0).
  const engine::Vector3 at = other.GetSceneObject().GetTransform().Position();
  engine::Instantiate(*particle, nullptr, engine::Vector3{at.x + particlesOffset.x, at.y + particlesOffset.y, at.z + particlesOffset.z});
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::PortalFilled, "PortalFilled")
