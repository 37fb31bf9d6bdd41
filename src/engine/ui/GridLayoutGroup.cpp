/*
 * Lays children out in cells of one size. Arrange settles the numbers of columns and rows, aligns
 * the whole block of cells inside the padded rectangle, then turns each child's index into a cell
 * and passes that rectangle to Place. The children's own sizes play no part.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace ui {

void GridLayoutGroup::Describe(TypeDescription<GridLayoutGroup>& d) {
  d.Base<LayoutGroup>();
  d.Optional("cellSize", &GridLayoutGroup::_cellSize);
  d.Optional("spacing", &GridLayoutGroup::_spacing);
  d.Optional("startCorner", &GridLayoutGroup::_startCorner);
  d.Optional("startAxis", &GridLayoutGroup::_startAxis);
  d.Optional("constraint", &GridLayoutGroup::_constraint);
  d.Optional("constraintCount", &GridLayoutGroup::_constraintCount);
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
  _constraint = constraint;
  _constraintCount = count;
}

void GridLayoutGroup::Arrange() {
  const std::vector<RectTransform*>& children = Children();
  if (children.empty()) return;
  const Rect inner = Inner();
  const int n = static_cast<int>(children.size());
  // SetConstraint stores the count as given, so zero or less is raised to 1 here, before it serves
  // as a divisor.
  const int count = std::max(1, _constraintCount);
  int columns = 1;
  int rows = 1;
  if (_constraint == GridConstraint::FixedColumnCount) {
    columns = count;
    rows = (n + columns - 1) / columns;
  } else if (_constraint == GridConstraint::FixedRowCount) {
    rows = count;
    columns = (n + rows - 1) / rows;
  } else {
    const float step = _cellSize.x + _spacing.x;
    // A row has one gap fewer than cells, so one spacing is added to the width before dividing:
    // width 320, cell 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps such an exact
    // fit from rounding down to 2. With a step of zero or less there is nothing to divide by, and
    // all children share one row.
    columns = step > 0.0f ? std::max(1, static_cast<int>(std::floor((inner.width + _spacing.x + 0.001f) / step))) : n;
    columns = std::min(columns, n);
    rows = (n + columns - 1) / columns;
  }
  if (_startAxis == GridAxis::Vertical && _constraint == GridConstraint::Flexible) {
    // Filling down first: as many rows as the block of columns needs.
    rows = (n + columns - 1) / columns;
  }
  // A fixed count is not cut to the number of children: 2 children in 3 fixed columns are aligned
  // as a block three cells wide.
  const float blockWidth = static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x;
  const float blockHeight = static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _spacing.y;
  const Vector2 align = AnchorFractions(ChildAlignment());
  const float left = inner.x + (inner.width - blockWidth) * align.x;
  const float top = inner.y + inner.height - (inner.height - blockHeight) * (1.0f - align.y);
  const bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
  const bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int column = _startAxis == GridAxis::Horizontal ? i % columns : i / rows;
    int row = _startAxis == GridAxis::Horizontal ? i / columns : i % rows;
    // Mirrors the cell within the block: column 0 of 3 becomes column 2.
    if (fromRight) column = columns - 1 - column;
    if (fromBottom) row = rows - 1 - row;
    const float x = left + static_cast<float>(column) * (_cellSize.x + _spacing.x);
    // y grows upwards and a rectangle starts at its lower edge, hence the extra cell height: top
    // 300, row 1, cell 100 and spacing 10 give 300 - 110 - 100 = 90.
    const float y = top - static_cast<float>(row) * (_cellSize.y + _spacing.y) - _cellSize.y;
    Place(*children[static_cast<size_t>(i)], {x, y, _cellSize.x, _cellSize.y});
  }
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_ENUM(engine::ui::GridCorner, "GridCorner",
                     {{"UpperLeft", engine::ui::GridCorner::UpperLeft},
                      {"UpperRight", engine::ui::GridCorner::UpperRight},
                      {"LowerLeft", engine::ui::GridCorner::LowerLeft},
                      {"LowerRight", engine::ui::GridCorner::LowerRight}})
ENGINE_REGISTER_ENUM(engine::ui::GridAxis, "GridAxis",
                     {{"Horizontal", engine::ui::GridAxis::Horizontal}, {"Vertical", engine::ui::GridAxis::Vertical}})
ENGINE_REGISTER_ENUM(engine::ui::GridConstraint, "GridConstraint",
                     {{"Flexible", engine::ui::GridConstraint::Flexible},
                      {"FixedColumnCount", engine::ui::GridConstraint::FixedColumnCount},
                      {"FixedRowCount", engine::ui::GridConstraint::FixedRowCount}})
ENGINE_REGISTER_COMPONENT(engine::ui::GridLayoutGroup, "GridLayoutGroup")
