#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

template <class T>
class TypeDescription;

class BoxCollider2D : public Collider2D {
 public:
  // Authored fields: those of Collider2D and size.
  static void Describe(TypeDescription<BoxCollider2D>& d);

  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }
  std::vector<Vector2> WorldPolygon() const override;

 private:
  Vector2 _size{1.0f, 1.0f};
};

}  // namespace engine
