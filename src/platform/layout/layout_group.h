#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/layout/alignment.h"
#include "platform/layout/layout_pass.h"
#include "platform/layout/rect.h"

namespace platform {

class LayoutRect;
class ScreenObject;

/// Places the children of its object, for lists that code builds by cloning a template child.
/// Every active child with a LayoutRect takes part, in child order, including children whose
/// destroy has been asked for: a destroyed child keeps its place until the end of the frame, so
/// it stops taking space from the next layout pass on. The group sets each child's anchors to
/// its own upper-left corner, its position and (where the group decides sizes) its size; a
/// child moved from its slot since (by an animation, by code) keeps that move in its new slot.
///
/// The layout pass arranges every active group in the layout stage of a frame in which its tree
/// changed (and before input when pointer events wait); writing the fields counts as a change.
/// Arrange() does it at once for code that reads the positions straight away.
class LayoutGroup : public Component {
 public:
  /// Space kept free inside the group's rectangle, in canvas units.
  Insets padding;
  /// Where the block of children sits when it does not fill the group.
  Alignment alignment = Alignment::UpperLeft;
  /// Resizes the group's own rectangle to hold its children along the direction it grows in
  /// (down for vertical lists and grids, right for horizontal lists).
  bool fitContentSize = false;

  /// Fits (if asked) and places the children now.
  void Arrange();

  /// The layout group of the object (enabled or not), or nullptr when it has none.
  static LayoutGroup* Of(const ScreenObject& object);
  /// The fields the group places its children by (see LayoutPass); the types that add fields
  /// add them after the ones of every group.
  virtual LayoutSettings layoutSettings() const;

 protected:
  friend class LayoutPass;
  void OnCreate() override;
  /// The children that take part, in order.
  std::vector<LayoutRect*> LaidOutChildren() const;
  /// The own rectangle less the padding, in the object's local space.
  Rect InnerRect() const;
  /// Resizes the own rectangle to the children (only called when fitContentSize is set).
  virtual void FitToChildren() = 0;
  virtual void PlaceChildren() = 0;
};

}  // namespace platform
