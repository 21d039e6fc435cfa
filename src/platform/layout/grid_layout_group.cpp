/*
 * Arranges children in equal cells, with the column count taken from a constraint. FitToChildren
 * resizes the group along one axis, and PlaceChildren then reads the inner rectangle afresh and
 * sets each cell. A flexible column count depends on the inner width, which fitting keeps in that
 * mode, so both steps arrive at the same number of columns.
 */
#include "platform/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/alignment_names.h"
#include "platform/layout/layout_rect.h"

namespace platform {

const ComponentType<GridLayoutGroup> kGridLayoutGroupType("GridLayoutGroup", [](auto& type) {
  type.Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("childAlignment", &GridLayoutGroup::childAlignment, AlignmentNames())
      .Field("fitContentSize", &GridLayoutGroup::fitContentSize)
      .Field("constraint", &GridLayoutGroup::constraint,
             {{"flexible", GridConstraint::Flexible},
              {"columns", GridConstraint::FixedColumnCount},
              {"rows", GridConstraint::FixedRowCount}})
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
});
namespace {

int CeilDiv(int a, int b) {
  // Integer division that rounds up for a >= 0: (10 + 4 - 1) / 4 = 3. A divisor of zero or less
  // gives 0.
  return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

int GridLayoutGroup::Columns(int childCount, const Rect& inner) const {
  const int count = std::max(constraintCount, 1);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return count;
    case GridConstraint::FixedRowCount:
      // Nine children in 3 rows need 3 columns; the lower bound of 1 keeps the result valid as a
      // divisor when there are no children.
      return std::max(CeilDiv(childCount, count), 1);
    case GridConstraint::Flexible:
      break;
  }
  // A step of zero or less cannot tell how many cells fit, so then all children share one row.
  const float step = cellSize.x + spacing.x;
  if (step <= 0) return std::max(childCount, 1);
  // The small slack keeps a row that fits exactly from losing its last cell to rounding.
  return std::max(static_cast<int>(std::floor((inner.width + spacing.x + 0.001f) / step)), 1);
}

Vec2 GridLayoutGroup::BlockSize(int childCount, const Rect& inner) const {
  if (childCount == 0) return {};
  // Never below 1 here, as the empty case has returned and Columns gives at least 1.
  const int columns = std::min(Columns(childCount, inner), childCount);
  const int rows = CeilDiv(childCount, columns);
  return {columns * cellSize.x + (columns - 1) * spacing.x,
          rows * cellSize.y + (rows - 1) * spacing.y};
}

void GridLayoutGroup::FitToChildren() {
  LayoutRect* own = LayoutRect::Of(object());
  if (!own) return;
  const Vec2 block = BlockSize(static_cast<int>(LaidOutChildren().size()), InnerRect());
  const Vec2 size = own->size();
  // Only the axis the grid grows along changes; the other is passed back at its present size.
  // Padding is added because the block covers the cells alone.
  if (constraint == GridConstraint::FixedRowCount) {
    own->SetSize({block.x + padding.left + padding.right, size.y});
  } else {
    own->SetSize({size.x, block.y + padding.top + padding.bottom});
  }
}

void GridLayoutGroup::PlaceChildren() {
  const auto children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const Rect inner = InnerRect();
  const int columns = Columns(count, inner);
  const Vec2 block = BlockSize(count, inner);
  const Vec2 align = AlignmentFractions(childAlignment);
  // The upper-left corner of the block. In an inner width of 500, a block 300 wide centred with
  // align.x 0.5 starts 100 from the left.
  const Vec2 origin{inner.x + (inner.width - block.x) * align.x,
                    inner.max().y - (inner.height - block.y) * (1 - align.y)};
  for (int i = 0; i < count; ++i) {
    // Child 5 in a grid of 4 columns gets column 5 % 4 = 1 and row 5 / 4 = 1.
    const float column = static_cast<float>(i % columns);
    const float row = static_cast<float>(i / columns);
    children[i]->PlaceTopLeft(
        origin + Vec2{column * (cellSize.x + spacing.x), -row * (cellSize.y + spacing.y)},
        cellSize);
  }
}

}  // namespace platform
