#pragma once

#include "platform/layout/layout_group.h"

namespace platform {

/// How a grid chooses its number of columns.
enum class GridConstraint {
  Flexible,          // as many columns as fit the inner width
  FixedColumnCount,  // constraintCount columns
  FixedRowCount,     // constraintCount rows; the grid grows to the right
};

/// Children in equal cells, filled row by row from the upper left. Sets each child's size to
/// the cell size.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

 protected:
  void FitToChildren() override;
  void PlaceChildren() override;

 private:
  int Columns(int childCount, const Rect& inner) const;
  /// Size of the block of cells that `childCount` children fill.
  Vec2 BlockSize(int childCount, const Rect& inner) const;
};

}  // namespace platform
