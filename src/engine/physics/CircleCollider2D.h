#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  bool IsCircle() const override { return true; }
  float WorldRadius() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
