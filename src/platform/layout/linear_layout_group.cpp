/*
 * Registers the vertical and horizontal groups as content types, then measures and places their
 * children along one axis. FitToChildren sets the group's own length from its children and
 * padding, while PlaceChildren shares out the space left over according to childAlignment. Both
 * rely on ChildrenLength, which in turn takes each size from ChildSize, so a change there affects
 * fitting and placing alike.
 */
#include "platform/layout/linear_layout_group.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/alignment_names.h"
#include "platform/layout/layout_rect.h"

namespace platform {

template <class Group>
void DescribeLinearGroup(ComponentDescription<Group>& type) {
  type.template Property<std::vector<float>>(
          "padding",
          [](Group& g, const std::vector<float>& p) {
            // The list is read as left, right, top, bottom. Missing entries become 0 and extra
            // ones are ignored: {10, 20} gives left 10, right 20 and no padding at the top or
            // bottom.
            g.padding = {p.size() > 0 ? p[0] : 0, p.size() > 1 ? p[1] : 0, p.size() > 2 ? p[2] : 0,
                         p.size() > 3 ? p[3] : 0};
          })
      .Field("childAlignment", &Group::childAlignment, AlignmentNames())
      .Field("fitContentSize", &Group::fitContentSize)
      .Field("spacing", &Group::spacing)
      .Field("stretchAcross", &Group::stretchAcross);
}

const ComponentType<VerticalLayoutGroup> kVerticalLayoutGroupType("VerticalLayoutGroup",
                                                                  [](auto& type) {
                                                                    DescribeLinearGroup(type);
                                                                  });
const ComponentType<HorizontalLayoutGroup> kHorizontalLayoutGroupType("HorizontalLayoutGroup",
                                                                      [](auto& type) {
                                                                        DescribeLinearGroup(type);
                                                                      });

Vec2 LinearLayoutGroup::ChildSize(const LayoutRect& child, const Rect& inner) const {
  Vec2 size = child.size();
  if (stretchAcross) (isVertical() ? size.x : size.y) = isVertical() ? inner.width : inner.height;
  return size;
}

float LinearLayoutGroup::ChildrenLength(const Rect& inner) const {
  const auto children = LaidOutChildren();
  float length = 0;
  for (const LayoutRect* child : children) {
    const Vec2 size = ChildSize(*child, inner);
    length += isVertical() ? size.y : size.x;
  }
  // Gaps lie only between children, so one child adds no spacing and four children with spacing 10
  // add 30.
  if (children.size() > 1) length += spacing * static_cast<float>(children.size() - 1);
  return length;
}

void LinearLayoutGroup::FitToChildren() {
  LayoutRect* own = LayoutRect::Of(object());
  // Without a rectangle of its own the group has nothing to resize.
  if (!own) return;
  const float length = ChildrenLength(InnerRect());
  const Vec2 size = own->size();
  if (isVertical()) {
    own->SetSize({size.x, length + padding.top + padding.bottom});
  } else {
    own->SetSize({length + padding.left + padding.right, size.y});
  }
}

void LinearLayoutGroup::PlaceChildren() {
  const Rect inner = InnerRect();
  const Vec2 align = AlignmentFractions(childAlignment);
  // For a column with its inner top at 100, height 100 and children of length 60, 40 is free; an
  // align.y of 0.5 starts the cursor at 100 - 20 = 80.
  const float free = (isVertical() ? inner.height : inner.width) - ChildrenLength(inner);
  // The cursor runs down from the top (vertical) or right from the left (horizontal).
  float cursor = isVertical() ? inner.max().y - free * (1 - align.y) : inner.x + free * align.x;
  for (LayoutRect* child : LaidOutChildren()) {
    const Vec2 size = ChildSize(*child, inner);
    if (isVertical()) {
      // A stretched child has no width left over, so it starts at inner.x whatever the alignment.
      child->PlaceTopLeft({inner.x + (inner.width - size.x) * align.x, cursor}, size);
      cursor -= size.y + spacing;
    } else {
      // PlaceTopLeft wants the upper edge, hence the measuring down from the top: a child of
      // height 40 in an inner height of 100 with align.y 0.5 sits 30 below it.
      child->PlaceTopLeft({cursor, inner.max().y - (inner.height - size.y) * (1 - align.y)}, size);
      cursor += size.x + spacing;
    }
  }
}

}  // namespace platform
