/*
 * Makes the circle shape loadable from content, with an optional radius on top of the base
 * collider's fields.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/content/Registration.h"

namespace engine {

void CircleCollider2D::Describe(TypeDescription<CircleCollider2D>& d) {
  d.Base<Collider2D>();
  d.Optional("radius", &CircleCollider2D::_radius);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::CircleCollider2D, "CircleCollider2D")
