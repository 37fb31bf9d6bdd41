#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of "cellSize", "spacing" apart, filled from "startCorner" along "startAxis".
// The number of columns is as many as fit the width ("Flexible"), or fixed by "constraintCount"
// columns or rows.
//
//   {"type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": [10, 10], "startCorner": "UpperLeft",
//    "startAxis": "Horizontal", "constraint": "FixedColumnCount", "constraintCount": 3}
class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeDescription<GridLayoutGroup>& d);

  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { _cellSize = size; }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { _spacing = spacing; }
  GridCorner StartCorner() const { return _startCorner; }
  void SetStartCorner(GridCorner corner) { _startCorner = corner; }
  GridAxis StartAxis() const { return _startAxis; }
  void SetStartAxis(GridAxis axis) { _startAxis = axis; }
  GridConstraint Constraint() const { return _constraint; }
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraint(GridConstraint constraint, int count);

  void Arrange() override;

 private:
  Vector2 _cellSize{100.0f, 100.0f};
  Vector2 _spacing{};
  GridCorner _startCorner = GridCorner::UpperLeft;
  GridAxis _startAxis = GridAxis::Horizontal;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace ui
}  // namespace engine
