#pragma once

#include "platform/layout/layout_group.h"

namespace platform {

/// Children one after another, each keeping its own size, `spacing` apart: top to bottom in a
/// vertical list, left to right in a horizontal one.
class LineLayout : public LayoutGroup {
 public:
  float spacing = 0;
  /// Children take the group's inner size across the list (the width of a vertical list, the
  /// height of a horizontal one).
  bool stretchAcross = false;

 public:
  LayoutSettings layoutSettings() const override;

 protected:
  virtual bool isVertical() const = 0;
  void FitToChildren() override;
  void PlaceChildren() override;

 private:
  Vec2 ChildSize(const LayoutRect& child, const Rect& inner) const;
  /// Length of the children and the spacing between them along the list.
  float ChildrenLength(const Rect& inner) const;
};

/// A list that grows downwards: rows of a menu, a shop, an end screen.
class ColumnLayout : public ComponentOf<ColumnLayout, LineLayout> {
 protected:
  bool isVertical() const override { return true; }
};

/// A list that grows to the right.
class RowLayout : public ComponentOf<RowLayout, LineLayout> {
 protected:
  bool isVertical() const override { return false; }
};

}  // namespace platform
