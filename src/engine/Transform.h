#pragma once

#include <vector>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class SceneObject;

// Placement of a scene object: local position, rotation about z in degrees and scale, relative to
// the parent. Every write sets the changed flag of this transform and of everything below it; the
// reader clears it.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& GetSceneObject() const { return _owner; }

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position);
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale);

  // World placement, through the parent chain.
  Vector3 Position() const;
  void SetPosition(Vector3 position);
  float Rotation() const;
  Vector3 LossyScale() const;
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;

  Transform* Parent() const { return _parent; }
  // Re-parents. With keepWorld the world placement stays; otherwise the local values stay.
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform& other) const;

  bool HasChanged() const { return _changed; }
  void SetHasChanged(bool changed) { _changed = changed; }

 private:
  friend class World;
  void MarkChanged();

  SceneObject& _owner;
  Vector3 _localPosition{};
  float _localRotation = 0.0f;
  Vector3 _localScale{1.0f, 1.0f, 1.0f};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  bool _changed = true;
};

}  // namespace engine
