/*
 * Makes the polygon shape loadable from content, with an optional list of points on top of the
 * base collider's fields.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/content/Registration.h"

namespace engine {

void PolygonCollider2D::Describe(TypeDescription<PolygonCollider2D>& d) {
  d.Base<Collider2D>();
  d.Optional("points", &PolygonCollider2D::_points);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::PolygonCollider2D, "PolygonCollider2D")
