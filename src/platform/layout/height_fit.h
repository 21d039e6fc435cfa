#pragma once

#include "platform/layout/layout_group.h"

namespace platform {

/// Gives its object the height its active children need, for a panel whose content comes and
/// goes (rows shown or hidden, a list that fits its entries). The children anchored to its top
/// edge hang from that edge; the lowest one's bottom edge and the highest top edge of the
/// children anchored to its bottom edge end up `spacing` apart, or, with none of those active,
/// `padding.bottom` above the object's bottom edge. Children anchored otherwise follow the new
/// height. The object keeps its width and grows or shrinks about its pivot; the layout pass fits
/// it after the groups below it, so a fitted list inside counts at its new height. It places
/// nothing.
class HeightFit : public ComponentOf<HeightFit, LayoutGroup> {
 public:
  float spacing = 0;

  HeightFit() { fitContentSize = true; }
  LayoutSettings layoutSettings() const override;

 protected:
  void FitToChildren() override;
  void PlaceChildren() override {}
};

}  // namespace platform
