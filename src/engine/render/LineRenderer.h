#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line through world points, drawn as a band of `width` world units in one colour:
//
//   {"type": "LineRenderer", "positions": [[0, 0, 0], [2, 1, 0]], "width": 0.08, "color": "#3A2A1EFF",
//    "sortingLayer": "Ground"}
// Each stretch between two neighbouring points is one band; the points are in world space.
class LineRenderer : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(_positions.size()); }
  void SetPositionCount(int count);
  // The point at an index; out of range reads the origin.
  Vector3 GetPosition(int index) const;
  // Out of range is ignored.
  void SetPosition(int index, Vector3 position);
  float Width() const { return _width; }
  Color GetColor() const { return _color; }

  bool Visible() const override { return _positions.size() >= 2 && _color.a > 0.0f && Renderer::Visible(); }
  void Draw(DrawContext& context, const Camera& camera) override;

  static void Describe(TypeDescription<LineRenderer>& d);

 private:
  std::vector<Vector3> _positions;
  float _width = 0.1f;
  Color _color{1, 1, 1, 1};
};

}  // namespace engine
