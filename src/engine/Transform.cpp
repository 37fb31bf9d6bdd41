/*
 * Keeps each object's placement as local values and works out world values on demand by walking
 * the parent chain, so no world value is cached. Setters store the local value and then flag the
 * whole subtree as changed; the world position setter first converts through the parent and ends
 * in the local one. Re-parenting edits the child lists of both parents, bumps the hierarchy stamp
 * and tells the owner last. The recursive walks need the parent links to be free of cycles.
 */
#include "engine/Transform.h"

#include "engine/HierarchyStamp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"

namespace engine {
namespace {
Vector2 Rotate(Vector2 v, float degrees) {
  // An unrotated vector comes back exact, without rounding from sine and cosine.
  if (degrees == 0.0f) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r);
  float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Goes down even through children already flagged: each flag is cleared on its own, so a set flag
// says nothing about the transforms below it.
void Transform::MarkChanged() {
  _changed = true;
  for (Transform* child : _children) child->MarkChanged();
}

void Transform::SetLocalPosition(Vector3 position) {
  _localPosition = position;
  MarkChanged();
}

void Transform::SetLocalRotation(float degrees) {
  _localRotation = degrees;
  MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
  _localScale = scale;
  MarkChanged();
}

Vector2 Transform::TransformPoint(Vector2 local) const {
  // The order is scale, rotate, move. With scale 2, rotation 90 and position (5, 0), the point (1,
  // 0) becomes (2, 0), then (0, 2), then (5, 2).
  Vector2 scaled{local.x * _localScale.x, local.y * _localScale.y};
  Vector2 p = Rotate(scaled, _localRotation) + _localPosition.XY();
  return _parent ? _parent->TransformPoint(p) : p;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
  // Undoes TransformPoint from the root down: the parents' part first, then move, rotation and
  // scale in reverse.
  Vector2 p = _parent ? _parent->InverseTransformPoint(world) : world;
  p = Rotate(p - _localPosition.XY(), -_localRotation);
  // An axis scaled to zero cannot be inverted; it yields 0 rather than infinity or NaN.
  float sx = _localScale.x == 0.0f ? 0.0f : p.x / _localScale.x;
  float sy = _localScale.y == 0.0f ? 0.0f : p.y / _localScale.y;
  return {sx, sy};
}

Vector3 Transform::Position() const {
  if (!_parent) return _localPosition;
  Vector2 p = _parent->TransformPoint(_localPosition.XY());
  // z just adds up along the chain; parent rotation and scale do not touch it.
  return {p.x, p.y, _parent->Position().z + _localPosition.z};
}

void Transform::SetPosition(Vector3 position) {
  if (!_parent) {
    SetLocalPosition(position);
    return;
  }
  Vector2 local = _parent->InverseTransformPoint(position.XY());
  SetLocalPosition({local.x, local.y, position.z - _parent->Position().z});
}

float Transform::Rotation() const { return _parent ? _parent->Rotation() + _localRotation : _localRotation; }

Vector3 Transform::LossyScale() const {
  if (!_parent) return _localScale;
  Vector3 p = _parent->LossyScale();
  return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == _parent) return;
  // A parent below this transform would close a loop, and the recursive walks would not end.
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
  // Read before the link changes, because these values are computed through the old parent.
  Vector3 worldPosition = Position();
  float worldRotation = Rotation();
  Vector3 worldScale = LossyScale();
  if (_parent) {
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  HierarchyStamp::Bump();
  if (keepWorld) {
    SetPosition(worldPosition);
    // World rotation 90 under a parent at 30 gives a local 60.
    _localRotation = worldRotation - (_parent ? _parent->Rotation() : 0.0f);
    Vector3 ps = _parent ? _parent->LossyScale() : Vector3{1.0f, 1.0f, 1.0f};
    // World scale 2 under a parent scale of 4 gives a local 0.5; a zero parent scale gives 0.
    _localScale = {ps.x != 0.0f ? worldScale.x / ps.x : 0.0f, ps.y != 0.0f ? worldScale.y / ps.y : 0.0f,
                   ps.z != 0.0f ? worldScale.z / ps.z : 0.0f};
  }
  MarkChanged();
  _owner.OnParentChanged();
}

int Transform::SiblingIndex() const {
  if (!_parent) return _owner.RootIndex();
  auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
  return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts the siblings without this one: moving A to 2 in A, B, C gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
  // The walk starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == &other) return true;
  }
  return false;
}

}  // namespace engine
