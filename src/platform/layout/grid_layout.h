#pragma once

#include "platform/layout/layout_group.h"

namespace platform {

/// How a grid chooses its number of columns. Content writes "columns": N or "rows": N; a grid
/// with neither is flexible.
enum class GridCountRule {
  Flexible,          // as many columns as fit the inner width
  FixedColumnCount,  // fixedCount columns
  FixedRowCount,     // fixedCount rows; the grid grows to the right
};

/// Children in equal cells, filled row by row from the upper left. Sets each child's size to
/// the cell size.
class GridLayout : public ComponentOf<GridLayout, LayoutGroup> {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  GridCountRule countRule = GridCountRule::Flexible;
  int fixedCount = 2;

  LayoutSettings layoutSettings() const override;

 protected:
  void FitToChildren() override;
  void PlaceChildren() override;

 private:
  int Columns(int childCount, const Rect& inner) const;
  /// Size of the block of cells that `childCount` children fill.
  Vec2 BlockSize(int childCount, const Rect& inner) const;
};

}  // namespace platform
