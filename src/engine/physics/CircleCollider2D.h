/*
 * A circle shape with a local radius; by answering true to IsCircle it steers overlap tests to its
 * centre and world radius, since its inherited polygon is empty.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

template <class T>
class TypeDescription;

class CircleCollider2D : public Collider2D {
 public:
  // Authored fields: those of Collider2D and radius.
  static void Describe(TypeDescription<CircleCollider2D>& d);

  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  bool IsCircle() const override { return true; }
  float WorldRadius() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
