/*
 * Turns anchors, pivot and size into a transform's local position. That position is the sum of a
 * reference point, computed from the parent's rectangle, and the anchored position. The latter is
 * not stored but read back as the local position less appliedReference_, so moving the transform
 * directly moves the anchored position too. When the reference changes, PlaceFrom shifts the
 * transform and keeps the anchored position. Changes to anchors, pivot or size realign the
 * rectangles below at once, without waiting for the layout pass.
 */
#include "platform/layout/layout_rect.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"
#include "platform/layout/layout_fields.h"
#include "platform/run/game_run.h"

namespace platform {

const ComponentType<LayoutRect> kLayoutRectType("LayoutRect", [](auto& type) {
  type.template Property<AnchorPreset>("anchor",
                                       [](LayoutRect& r, const AnchorPreset& preset) {
                                         // Filling resets the size on stretched axes, so a size or
                                         // margins set before the anchors would be lost there.
                                         r.SetAnchorsAndFill(preset.box.lowerLeft,
                                                             preset.box.upperRight);
                                       })
      .template Property<AnchorBox>("anchors",
                                    [](LayoutRect& r, const AnchorBox& box) {
                                      r.SetAnchorsAndFill(box.lowerLeft, box.upperRight);
                                    })
      .template Property<Vec2>("pivot", [](LayoutRect& r, Vec2 v) { r.SetPivot(v); })
      .template Property<Vec3>("position", [](LayoutRect& r, Vec3 v) { r.SetAnchoredPosition(v); })
      .template Property<Vec2>("size", [](LayoutRect& r, Vec2 v) { r.SetSizeBeyondAnchors(v); })
      .template Property<Insets>("margins",
                                 [](LayoutRect& r, const Insets& m) { r.SetMargins(m); });
});
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}

const LayoutRect* ParentRect(const ScreenObject& object) {
  const ScreenObject* parent = object.parent();
  return parent ? LayoutRect::Of(*parent) : nullptr;
}

}  // namespace

LayoutRect* LayoutRect::Of(const ScreenObject& object) {
  return static_cast<LayoutRect*>(object.frameComponent(FrameRole::LayoutRect));
}

Vec3 LayoutRect::anchoredPosition() const {
  const Vec3 local = object().transform().localPosition();
  return {local.x - appliedReference_.x, local.y - appliedReference_.y, local.z};
}

Vec2 LayoutRect::lowerLeftOffset() const {
  // The parent's size cancels out here: the gap between this corner and its anchor depends on the
  // anchored position, the pivot and the stored size alone.
  return anchoredPosition().xy() - Mul(sizeBeyondAnchors_, pivot_);
}

Vec2 LayoutRect::upperRightOffset() const {
  return anchoredPosition().xy() + Mul(sizeBeyondAnchors_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

void LayoutRect::SetAnchors(Vec2 lowerLeft, Vec2 upperRight) {
  // Equal values must not mark the tree: PlaceTopLeft repeats its anchors in every layout, and a
  // mark each time would have the tree laid out in every pass.
  if (lowerLeft == lowerLeftAnchor_ && upperRight == upperRightAnchor_) return;
  lowerLeftAnchor_ = lowerLeft;
  upperRightAnchor_ = upperRight;
  object().MarkLayoutChanged();
  Realign();
  RealignChildren();
}

void LayoutRect::SetAnchorsAndFill(Vec2 lowerLeft, Vec2 upperRight) {
  SetAnchors(lowerLeft, upperRight);
  Vec2 size = sizeBeyondAnchors_;
  // Anchors that differ on an axis stretch it, and zero size beyond them fills the span exactly. A
  // pinned axis keeps its size, as zero would leave it empty.
  if (lowerLeft.x != upperRight.x) size.x = 0;
  if (lowerLeft.y != upperRight.y) size.y = 0;
  SetSizeBeyondAnchors(size);
}

void LayoutRect::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  object().MarkLayoutChanged();
  Realign();
  RealignChildren();
}

void LayoutRect::SetSizeBeyondAnchors(Vec2 size) {
  if (size == sizeBeyondAnchors_) return;
  sizeBeyondAnchors_ = size;
  object().MarkLayoutChanged();
  // The own reference point depends on the anchors, the pivot and the parent but not on this size,
  // so only the rectangles below need realigning.
  RealignChildren();
}

void LayoutRect::SetAnchoredPosition(Vec3 position) {
  // Brings the reference up to date first, so the position counts from where the parent's present
  // size puts the anchors.
  Realign();
  object().transform().SetLocalPosition(
      {appliedReference_.x + position.x, appliedReference_.y + position.y, position.z});
}

void LayoutRect::SetLowerLeftOffset(Vec2 offset) {
  const Vec2 change = offset - lowerLeftOffset();
  const Vec3 position = anchoredPosition();
  // Moves the lower-left corner while the upper-right one stays. With pivot 0.5, raising the
  // offset from 0 to 20 takes 20 off the size and moves the position by 10.
  const Vec2 moved = position.xy() + Mul(change, Vec2{1 - pivot_.x, 1 - pivot_.y});
  SetSizeBeyondAnchors(sizeBeyondAnchors_ - change);
  SetAnchoredPosition({moved.x, moved.y, position.z});
}

void LayoutRect::SetUpperRightOffset(Vec2 offset) {
  const Vec2 change = offset - upperRightOffset();
  const Vec3 position = anchoredPosition();
  // The mirror case: the lower-left corner stays, so the position moves by the pivot's share of
  // the change and the size grows by all of it.
  const Vec2 moved = position.xy() + Mul(change, pivot_);
  SetSizeBeyondAnchors(sizeBeyondAnchors_ + change);
  SetAnchoredPosition({moved.x, moved.y, position.z});
}

void LayoutRect::SetMargins(const Insets& margins) {
  // Each call leaves the other corner alone, so the second does not undo the first. Margins count
  // inwards, which makes right and top negative offsets.
  SetLowerLeftOffset({margins.left, margins.bottom});
  SetUpperRightOffset({-margins.right, -margins.top});
}

void LayoutRect::SetSize(Vec2 size) {
  // Takes off the part the anchors supply: a width of 300 in a parent 1000 wide, anchored from 0
  // to 1, is stored as -700.
  SetSizeBeyondAnchors(size - Mul(ParentSize(), upperRightAnchor_ - lowerLeftAnchor_));
}

void LayoutRect::Apply(const LayoutRectDef& def) {
  SetAnchors(def.lowerLeftAnchor, def.upperRightAnchor);
  SetPivot(def.pivot);
  SetSizeBeyondAnchors(def.sizeBeyondAnchors);
  SetAnchoredPosition(def.anchoredPosition);
}

Vec2 LayoutRect::ParentSize() const {
  const LayoutRect* parent = ParentRect(object());
  // Without a parent rectangle the anchors span nothing, and the size is the stored one alone.
  return parent ? parent->size() : Vec2{};
}

Vec2 LayoutRect::size() const {
  // Climbs through the parent rectangles on each call; the layout pass hands the parent's size to
  // SizeIn instead.
  return SizeIn(ParentSize());
}

Vec2 LayoutRect::SizeIn(Vec2 parentSize) const {
  return Mul(parentSize, upperRightAnchor_ - lowerLeftAnchor_) + sizeBeyondAnchors_;
}

Rect LayoutRect::rect() const {
  const Vec2 s = size();
  // Local space has its origin at the pivot: a width of 200 with pivot 0.25 runs from -50 to 150.
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vec3, 4> LayoutRect::WorldCorners() const {
  const Rect r = rect();
  const Transform& t = object().transform();
  // The corners go lower left, upper left, upper right, lower right.
  return {t.LocalToWorld({r.x, r.y, 0}), t.LocalToWorld({r.x, r.max().y, 0}),
          t.LocalToWorld({r.max().x, r.max().y, 0}), t.LocalToWorld({r.max().x, r.y, 0})};
}

Vec3 LayoutRect::WorldCenter() const {
  const Vec2 c = rect().center();
  return object().transform().LocalToWorld({c.x, c.y, 0});
}

Vec2 LayoutRect::ScreenToLocal(Vec2 screen) const {
  const CameraView camera = GameRun::Current().cameras().Main();
  const Transform& transform = object().transform();
  // The depth of the object's origin stands for the whole rectangle, which takes it to be facing
  // the camera.
  const float depth = transform.position().z - camera.position.z;
  return transform.WorldToLocal(camera.ScreenToWorld({screen.x, screen.y, depth})).xy();
}

bool LayoutRect::ContainsScreenPoint(Vec2 screen) const {
  return rect().Contains(ScreenToLocal(screen));
}

void LayoutRect::PlaceTopLeft(Vec2 topLeft, Vec2 size) {
  // Must be read before slot_ is overwritten: a child standing 15 units off its old slot ends up
  // 15 units off the new one.
  const Vec2 move = MoveFromSlot();
  SetAnchors({0, 1}, {0, 1});
  SetSizeBeyondAnchors(size);
  // Converts the corner to the pivot's place: a 100 x 100 cell at (0, 0) with pivot 0.5 puts it at
  // (50, -50).
  const Vec2 pivotAt = topLeft + Vec2{pivot_.x * size.x, -(1 - pivot_.y) * size.y};
  // Needs the upper-left anchors set above. Stored relative to them, the slot compares directly
  // with anchoredPosition() later.
  slot_ = pivotAt - AnchorReference();
  slotParent_ = object().parent();
  const Vec2 anchored = slot_ + move;
  SetAnchoredPosition({anchored.x, anchored.y, anchoredPosition().z});
}

Vec2 LayoutRect::MoveFromSlot() const {
  const ScreenObject* parent = object().parent();
  // A slot given under another parent says nothing here, so the child counts as unmoved and lands
  // exactly in its new slot.
  if (!parent || slotParent_.get() != parent) return {};
  return anchoredPosition().xy() - slot_;
}

Vec2 LayoutRect::AnchorReference() const {
  const LayoutRect* parent = ParentRect(object());
  return parent ? ReferenceIn(*parent, parent->size()) : Vec2{};
}

Vec2 LayoutRect::ReferenceIn(const LayoutRect& parent, Vec2 parentSize) const {
  // The parent's lower-left corner in its own space. In a parent 1000 wide with pivot 0.5, a child
  // anchored at x = 1 gets -500 + 1000 = 500.
  const Vec2 parentMin = Mul(parent.pivot_, parentSize) * -1.0f;
  return parentMin +
         Mul(parentSize, lowerLeftAnchor_ + Mul(upperRightAnchor_ - lowerLeftAnchor_, pivot_));
}

void LayoutRect::Realign() {
  PlaceFrom(AnchorReference());
}

void LayoutRect::RealignIn(const LayoutRect* parent, Vec2 parentSize) {
  // A rectangle that has left the group that placed it starts afresh in any group it joins.
  if (slotParent_.get() != object().parent()) slotParent_ = nullptr;
  PlaceFrom(parent ? ReferenceIn(*parent, parentSize) : Vec2{});
}

void LayoutRect::PlaceFrom(Vec2 reference) {
  // Stops here when nothing moved, so a settled tree gets no new mark from being realigned.
  if (reference == appliedReference_) return;
  // Has to be read while appliedReference_ still matches the transform; after the next assignment
  // it would give a wrong position.
  const Vec3 anchored = anchoredPosition();
  appliedReference_ = reference;
  object().MarkLayoutChanged();
  object().transform().SetLocalPosition(
      {reference.x + anchored.x, reference.y + anchored.y, anchored.z});
}

void LayoutRect::RealignChildren() {
  const ScreenObject& self = object();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    LayoutRect* child = Of(self.child(i));
    if (!child) continue;  // objects without a rectangle do not depend on this one
    child->Realign();
    // Goes deeper even if the child itself did not move, because a stretched child changes size
    // with this rectangle and its own children depend on that.
    child->RealignChildren();
  }
}

}  // namespace platform
