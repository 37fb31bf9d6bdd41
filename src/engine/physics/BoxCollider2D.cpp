/*
 * Makes the box shape loadable from content, with an optional size on top of the base collider's
 * fields.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/content/Registration.h"

namespace engine {

void BoxCollider2D::Describe(TypeDescription<BoxCollider2D>& d) {
  d.Base<Collider2D>();
  d.Optional("size", &BoxCollider2D::_size);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::BoxCollider2D, "BoxCollider2D")
