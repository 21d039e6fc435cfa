#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/layout/rect.h"

namespace platform {

class ScreenObject;

/// The authored values of a layout rectangle, with the defaults of a new one: a 100 × 100 box
/// anchored at the middle of its parent.
struct LayoutRectDef {
  Vec2 lowerLeftAnchor{0.5f, 0.5f};
  Vec2 upperRightAnchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec3 anchoredPosition;
  Vec2 sizeBeyondAnchors{100, 100};
};

/// The rectangle of a UI object inside its parent's rectangle, in canvas units. The anchors are
/// a box in the parent's rectangle, in fractions of it (lower-left and upper-right corner); the
/// pivot is a fraction of this rectangle; the anchored position is the pivot's offset from the
/// anchors' reference point (z is the local depth); the size beyond the anchors is what the
/// rectangle adds to the span of the anchors (for anchors at a point, its whole size).
///
/// The rectangle drives its object's Transform: the local position is always the anchor
/// reference point plus the anchored position, so world positions of UI objects compare with
/// those of any other object. Writing the Transform directly moves the anchored position with
/// it. A new rectangle takes the Transform's local position as its anchored position.
/// Changes take effect at once, for the object and the rectangles below it.
class LayoutRect : public ComponentOf<LayoutRect> {
 public:
  Vec2 lowerLeftAnchor() const { return lowerLeftAnchor_; }
  Vec2 upperRightAnchor() const { return upperRightAnchor_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeBeyondAnchors() const { return sizeBeyondAnchors_; }
  Vec3 anchoredPosition() const;
  /// The lower-left corner relative to the lower-left anchor.
  Vec2 lowerLeftOffset() const;
  /// The upper-right corner relative to the upper-right anchor.
  Vec2 upperRightOffset() const;

  /// Keeps the anchored position and the size beyond the anchors, so the rectangle moves with
  /// the anchors.
  void SetAnchors(Vec2 lowerLeft, Vec2 upperRight);
  /// Sets the anchors and, along each axis they span, makes the rectangle fill them (its size
  /// beyond them there becomes 0); content's "anchor" and "anchors" do this.
  void SetAnchorsAndFill(Vec2 lowerLeft, Vec2 upperRight);
  /// Keeps the anchored position, so the rectangle moves around its new pivot.
  void SetPivot(Vec2 pivot);
  void SetSizeBeyondAnchors(Vec2 size);
  void SetAnchoredPosition(Vec3 position);
  /// Moves the lower-left corner, keeping the upper-right one (Menu uses (0, 0) to stretch).
  void SetLowerLeftOffset(Vec2 offset);
  /// Moves the upper-right corner, keeping the lower-left one.
  void SetUpperRightOffset(Vec2 offset);
  /// Puts each edge this far inside the matching edge of the anchors' box.
  void SetMargins(const Insets& margins);
  /// Sets the size beyond the anchors so the rectangle has this size with its current anchors.
  void SetSize(Vec2 size);
  /// Sets every authored value; for the content loader and tests.
  void Apply(const LayoutRectDef& def);

  /// The size in canvas units: the parent's size times the anchors' span, plus the size beyond
  /// the anchors.
  Vec2 size() const;
  /// The size inside a parent rectangle of that size (zero for an object whose parent has
  /// none); the layout pass hands each child its parent's size this way.
  Vec2 SizeIn(Vec2 parentSize) const;
  /// The rectangle in the object's local space; the pivot is the origin.
  Rect rect() const;
  /// The corners in world space: lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;
  Vec3 WorldCenter() const;
  /// A screen point in the object's local space (the space of rect()), on the plane of the
  /// object as the main camera shows it.
  Vec2 ScreenToLocal(Vec2 screen) const;
  /// Whether a screen point falls inside the rectangle, turned and scaled with its object.
  bool ContainsScreenPoint(Vec2 screen) const;

  /// Layout groups: puts the slot's upper-left corner at `topLeft` of the parent's rect() space
  /// with `size`, anchoring the rectangle at the parent's upper-left corner. A rectangle the same
  /// parent placed before keeps its move from its last slot (an animation's bob, a nudge by
  /// code), so placing again never undoes it and a move needs no new layout.
  void PlaceTopLeft(Vec2 topLeft, Vec2 size);
  /// Brings the local position up to date after the parent's rectangle changed without this
  /// one hearing of it (a screen resize, a new parent). The layout pass calls it whenever the
  /// object's tree changed.
  void Realign();
  /// Realign, given the parent's rectangle (nullptr when the parent has none) and its size;
  /// forgets the slot of a group the rectangle has left.
  void RealignIn(const LayoutRect* parent, Vec2 parentSize);

  /// The rectangle of the object, or nullptr when it has none.
  static LayoutRect* Of(const ScreenObject& object);

 protected:
  void OnCreate() override { Realign(); }

 private:
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;
  Vec2 ReferenceIn(const LayoutRect& parent, Vec2 parentSize) const;
  /// Moves the local position along when the anchor reference point has moved.
  void PlaceFrom(Vec2 reference);
  void RealignChildren();
  /// How far the rectangle has been moved from the slot its parent's group last gave it; zero
  /// when that parent has not placed it.
  Vec2 MoveFromSlot() const;

  Vec2 lowerLeftAnchor_{0.5f, 0.5f};
  Vec2 upperRightAnchor_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeBeyondAnchors_{100, 100};
  /// The anchor reference point the local position was last placed from.
  Vec2 appliedReference_;
  /// The anchored position the group of `slotParent_` last placed the rectangle at.
  Vec2 slot_;
  Ref<ScreenObject> slotParent_;
};

}  // namespace platform
