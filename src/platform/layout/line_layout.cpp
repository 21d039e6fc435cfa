/*
 * Registers the column and row lists as content types and does the arithmetic that sizes and
 * places their children. ChildrenLength adds up what ChildSize returns, and both FitToChildren and
 * PlaceChildren work from that total, so measuring and placing agree. isVertical picks the axis in
 * each step.
 */
#include "platform/layout/line_layout.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/alignment_names.h"
#include "platform/layout/layout_fields.h"
#include "platform/layout/layout_rect.h"

namespace platform {

template <class Group>
void DescribeLineLayout(ComponentDescription<Group>& type) {
  type.Field("padding", &Group::padding)
      .Field("alignment", &Group::alignment, AlignmentNames())
      .Field("fitContentSize", &Group::fitContentSize)
      .Field("spacing", &Group::spacing)
      .Field("stretchAcross", &Group::stretchAcross);
}

const ComponentType<ColumnLayout> kColumnLayoutType("ColumnLayout",
                                                    [](auto& type) { DescribeLineLayout(type); });
const ComponentType<RowLayout> kRowLayoutType("RowLayout",
                                              [](auto& type) { DescribeLineLayout(type); });

LayoutSettings LineLayout::layoutSettings() const {
  LayoutSettings settings = LayoutGroup::layoutSettings();
  // The base call comes first because slots 6 and 7 are written over the settings it returned.
  settings[6] = spacing;
  settings[7] = stretchAcross ? 1.0f : 0.0f;
  return settings;
}

Vec2 LineLayout::ChildSize(const LayoutRect& child, const Rect& inner) const {
  Vec2 size = child.size();
  // The conditional yields a reference into the local copy, so only the size across the list is
  // replaced.
  if (stretchAcross) (isVertical() ? size.x : size.y) = isVertical() ? inner.width : inner.height;
  return size;
}

float LineLayout::ChildrenLength(const Rect& inner) const {
  const auto children = LaidOutChildren();
  float length = 0;
  for (const LayoutRect* child : children) {
    const Vec2 size = ChildSize(*child, inner);
    length += isVertical() ? size.y : size.x;
  }
  // Three children of length 20 with spacing 5 give 60 + 10 = 70. The guard also keeps size() - 1
  // from wrapping on an empty list.
  if (children.size() > 1) length += spacing * static_cast<float>(children.size() - 1);
  return length;
}

void LineLayout::FitToChildren() {
  LayoutRect* own = LayoutRect::Of(object());
  if (!own) return;
  // ChildSize reads only the across size of the inner rectangle, the axis that SetSize below
  // leaves unchanged.
  const float length = ChildrenLength(InnerRect());
  const Vec2 size = own->size();
  if (isVertical()) {
    own->SetSize({size.x, length + padding.top + padding.bottom});
  } else {
    own->SetSize({length + padding.left + padding.right, size.y});
  }
}

void LineLayout::PlaceChildren() {
  const Rect inner = InnerRect();
  const Vec2 align = AlignmentFractions(alignment);
  // Negative when the children are longer than the inner rectangle; a centred list then sticks out
  // equally at both ends.
  const float free = (isVertical() ? inner.height : inner.width) - ChildrenLength(inner);
  // The cursor runs down from the top (vertical) or right from the left (horizontal).
  float cursor = isVertical() ? inner.max().y - free * (1 - align.y) : inner.x + free * align.x;
  for (LayoutRect* child : LaidOutChildren()) {
    const Vec2 size = ChildSize(*child, inner);
    if (isVertical()) {
      child->PlaceTopLeft({inner.x + (inner.width - size.x) * align.x, cursor}, size);
      cursor -= size.y + spacing;
    } else {
      child->PlaceTopLeft({cursor, inner.max().y - (inner.height - size.y) * (1 - align.y)}, size);
      cursor += size.x + spacing;
    }
  }
}

}  // namespace platform
