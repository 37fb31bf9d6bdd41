#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace engine {

template <class T>
class TypeDescription;

// A 2D collider: a shape on its scene object, in the object's local space, with an offset. A
// trigger collider reports enter and exit of other colliders to the behaviours of both objects.
class Collider2D : public Behaviour {
 public:
  // Authored fields: offset, isTrigger.
  static void Describe(TypeDescription<Collider2D>& d);

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset) { _offset = offset; }

  // True when the collider takes part in queries: enabled on an active object.
  bool Participates() const { return IsActiveAndEnabled() && !DestroyRequested(); }
  bool OverlapPoint(Vector2 worldPoint) const;
  bool Overlaps(const Collider2D& other) const;

  // The shape in world space: a polygon (boxes and polygons) or a circle.
  virtual bool IsCircle() const { return false; }
  virtual std::vector<Vector2> WorldPolygon() const { return {}; }
  virtual Vector2 WorldCenter() const;
  virtual float WorldRadius() const { return 0.0f; }

  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 protected:
  std::vector<Vector2> ToWorld(const std::vector<Vector2>& local) const;

 private:
  bool _isTrigger = false;
  Vector2 _offset{};
};

}  // namespace engine
