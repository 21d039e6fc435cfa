/*
 * Arranges children in equal cells and can first resize the grid to hold them. Columns turns the
 * count rule into a number of columns, and BlockSize turns that into the size of the filled cells.
 * Fitting and placing both build on these two, so a fitted grid has the room that placing then
 * uses.
 */
#include "platform/layout/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/alignment_names.h"
#include "platform/layout/layout_fields.h"
#include "platform/layout/layout_rect.h"

namespace platform {

const ComponentType<GridLayout> kGridLayoutType("GridLayout", [](auto& type) {
  type.Field("padding", &GridLayout::padding)
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("alignment", &GridLayout::alignment, AlignmentNames())
      .Field("fitContentSize", &GridLayout::fitContentSize)
      .template Property<int>("columns",
                              [](GridLayout& g, int count) {
                                // Writing a count also selects its rule, so when content gives
                                // both columns and rows, the one applied last wins.
                                g.countRule = GridCountRule::FixedColumnCount;
                                g.fixedCount = count;
                              })
      .template Property<int>("rows", [](GridLayout& g, int count) {
        g.countRule = GridCountRule::FixedRowCount;
        g.fixedCount = count;
      });
});
namespace {

int CeilDiv(int a, int b) {
  // Rounds up: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows. A divisor of zero or less gives
  // 0 instead of a division by zero.
  return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

LayoutSettings GridLayout::layoutSettings() const {
  LayoutSettings settings = LayoutGroup::layoutSettings();
  // Entries 0 to 5 belong to the base group; writing over them would hide a changed padding or
  // alignment from the layout pass.
  settings[6] = cellSize.x;
  settings[7] = cellSize.y;
  settings[8] = spacing.x;
  settings[9] = spacing.y;
  settings[10] = static_cast<float>(countRule);
  settings[11] = static_cast<float>(fixedCount);
  return settings;
}

int GridLayout::Columns(int childCount, const Rect& inner) const {
  // At least one, because callers divide by the number of columns.
  const int count = std::max(fixedCount, 1);
  switch (countRule) {
    case GridCountRule::FixedColumnCount:
      return count;
    case GridCountRule::FixedRowCount:
      // The count is an upper limit on rows: 5 children in 4 rows need 2 columns, which fill just
      // 3 rows.
      return std::max(CeilDiv(childCount, count), 1);
    case GridCountRule::Flexible:
      break;
  }
  // The last cell has no spacing after it, so one spacing is added to the width: 320 units with
  // cells of 100 and spacing 10 give 330 / 110 = 3 columns.
  const float step = cellSize.x + spacing.x;
  if (step <= 0) return std::max(childCount, 1);
  // The small slack keeps a row that fits exactly from losing its last cell to rounding.
  return std::max(static_cast<int>(std::floor((inner.width + spacing.x + 0.001f) / step)), 1);
}

Vec2 GridLayout::BlockSize(int childCount, const Rect& inner) const {
  if (childCount == 0) return {};
  // Fewer children than columns make a narrower block, so alignment goes by the cells in use.
  const int columns = std::min(Columns(childCount, inner), childCount);
  const int rows = CeilDiv(childCount, columns);
  const auto across = static_cast<float>(columns), down = static_cast<float>(rows);
  return {across * cellSize.x + (across - 1) * spacing.x,
          down * cellSize.y + (down - 1) * spacing.y};
}

void GridLayout::FitToChildren() {
  LayoutRect* own = LayoutRect::Of(object());
  if (!own) return;
  const Vec2 block = BlockSize(static_cast<int>(LaidOutChildren().size()), InnerRect());
  const Vec2 size = own->size();
  // A flexible grid derives its columns from its width, so it keeps the width and fits the height;
  // with fixed rows the columns come from the child count and the width can follow.
  if (countRule == GridCountRule::FixedRowCount) {
    own->SetSize({block.x + padding.left + padding.right, size.y});
  } else {
    own->SetSize({size.x, block.y + padding.top + padding.bottom});
  }
}

void GridLayout::PlaceChildren() {
  const auto children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const Rect inner = InnerRect();
  const int columns = Columns(count, inner);
  const Vec2 block = BlockSize(count, inner);
  const Vec2 align = AlignmentFractions(alignment);
  // The origin is the block's upper-left corner. Vertical fractions count from the bottom, hence 1
  // - align.y: with 100 units of free height, middle alignment starts 50 below the inner top.
  const Vec2 origin{inner.x + (inner.width - block.x) * align.x,
                    inner.max().y - (inner.height - block.y) * (1 - align.y)};
  for (int i = 0; i < count; ++i) {
    const float column = static_cast<float>(i % columns);
    const float row = static_cast<float>(i / columns);
    children[i]->PlaceTopLeft(
        origin + Vec2{column * (cellSize.x + spacing.x), -row * (cellSize.y + spacing.y)},
        cellSize);
  }
}

}  // namespace platform
