/*
 * Turns local shapes into world space and picks the geometric test that fits each pairing of
 * circle and polygon. World shapes are computed from the transform on each call, so nothing has to
 * be refreshed when an object moves. The lifecycle hooks tie a collider to its world's physics:
 * creation registers it, disabling ends its contacts, and destruction also takes it out of the
 * registry.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Vector2 Collider2D::WorldCenter() const { return GetTransform().TransformPoint(_offset); }

// The offset is added before the transform, so it is measured in the object's local space, as the
// corners are.
std::vector<Vector2> Collider2D::ToWorld(const std::vector<Vector2>& local) const {
  std::vector<Vector2> world;
  world.reserve(local.size());
  for (Vector2 p : local) world.push_back(GetTransform().TransformPoint(p + _offset));
  return world;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (IsCircle()) return Vector2::Distance(point, WorldCenter()) <= WorldRadius();
  return Geometry2D::PointInPolygon(point, WorldPolygon());
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  if (IsCircle() && other.IsCircle()) {
    return Vector2::Distance(WorldCenter(), other.WorldCenter()) <= WorldRadius() + other.WorldRadius();
  }
  if (IsCircle()) return Geometry2D::CircleOverlapsPolygon(WorldCenter(), WorldRadius(), other.WorldPolygon());
  if (other.IsCircle()) return Geometry2D::CircleOverlapsPolygon(other.WorldCenter(), other.WorldRadius(), WorldPolygon());
  return Geometry2D::PolygonsOverlap(WorldPolygon(), other.WorldPolygon());
}

void Collider2D::Describe(TypeDescription<Collider2D>& d) {
  d.Optional("offset", &Collider2D::_offset);
  d.Optional("isTrigger", &Collider2D::_isTrigger);
}

void Collider2D::OnCreated() { GetSceneObject().GetWorld().GetPhysics().Register(*this); }

// The collider stays registered while disabled, because only OnCreated registers it; Participates
// keeps it out of queries until it is enabled again.
void Collider2D::OnDisabled() { GetSceneObject().GetWorld().GetPhysics().EndContacts(*this, false); }

void Collider2D::OnDestroyed() { GetSceneObject().GetWorld().GetPhysics().EndContacts(*this, true); }

std::vector<Vector2> BoxCollider2D::WorldPolygon() const {
  float hx = _size.x * 0.5f;
  float hy = _size.y * 0.5f;
  // A size of (2, 1) gives local corners from (-1, -0.5) to (1, 0.5), listed from the bottom left
  // around the box.
  return ToWorld({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

float CircleCollider2D::WorldRadius() const {
  Vector3 s = GetTransform().LossyScale();
  // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 with scale
  // (2, -3) gives 1.5. The absolute values keep a mirrored object's radius from turning negative.
  return _radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

}  // namespace engine

// The base of the shapes, named by references such as "#gate/Collider2D".
ENGINE_REGISTER_COMPONENT(engine::Collider2D, "Collider2D")
