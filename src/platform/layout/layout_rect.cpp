#include "platform/layout/layout_rect.h"

#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"

namespace platform {

const ComponentType<LayoutRect> kLayoutRectType("LayoutRect", [](auto& type) {
  type.template Property<Vec2>("anchorMin", [](LayoutRect& r, Vec2 v) { r.SetAnchorMin(v); })
      .template Property<Vec2>("anchorMax", [](LayoutRect& r, Vec2 v) { r.SetAnchorMax(v); })
      .template Property<Vec2>("pivot", [](LayoutRect& r, Vec2 v) { r.SetPivot(v); })
      .template Property<Vec2>("sizeDelta", [](LayoutRect& r, Vec2 v) { r.SetSizeDelta(v); })
      .template Property<Vec2>("size", [](LayoutRect& r, Vec2 v) { r.SetSize(v); })
      .template Property<Vec3>("anchoredPosition",
                               [](LayoutRect& r, Vec3 v) { r.SetAnchoredPosition(v); })
      .template Property<Vec2>("offsetMin", [](LayoutRect& r, Vec2 v) { r.SetOffsetMin(v); })
      .template Property<Vec2>("offsetMax", [](LayoutRect& r, Vec2 v) { r.SetOffsetMax(v); })
      .template Property<bool>("stretch", [](LayoutRect& r, bool stretch) {
        if (!stretch) return;
        r.SetAnchors({0, 0}, {1, 1});
        r.SetSizeDelta({0, 0});
      });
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
  return object.GetComponent<LayoutRect>();
}

Vec3 LayoutRect::anchoredPosition() const {
  const Vec3 local = object().transform().localPosition();
  return {local.x - appliedReference_.x, local.y - appliedReference_.y, local.z};
}

Vec2 LayoutRect::offsetMin() const {
  return anchoredPosition().xy() - Mul(sizeDelta_, pivot_);
}

Vec2 LayoutRect::offsetMax() const {
  return anchoredPosition().xy() + Mul(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

void LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Realign();
  RealignChildren();
}

void LayoutRect::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  Realign();
  RealignChildren();
}

void LayoutRect::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta == sizeDelta_) return;
  sizeDelta_ = sizeDelta;
  RealignChildren();
}

void LayoutRect::SetAnchoredPosition(Vec3 position) {
  Realign();
  object().transform().SetLocalPosition(
      {appliedReference_.x + position.x, appliedReference_.y + position.y, position.z});
}

void LayoutRect::SetOffsetMin(Vec2 offset) {
  const Vec2 change = offset - offsetMin();
  const Vec3 position = anchoredPosition();
  const Vec2 moved = position.xy() + Mul(change, Vec2{1 - pivot_.x, 1 - pivot_.y});
  SetSizeDelta(sizeDelta_ - change);
  SetAnchoredPosition({moved.x, moved.y, position.z});
}

void LayoutRect::SetOffsetMax(Vec2 offset) {
  const Vec2 change = offset - offsetMax();
  const Vec3 position = anchoredPosition();
  const Vec2 moved = position.xy() + Mul(change, pivot_);
  SetSizeDelta(sizeDelta_ + change);
  SetAnchoredPosition({moved.x, moved.y, position.z});
}

void LayoutRect::SetSize(Vec2 size) {
  SetSizeDelta(size - Mul(ParentSize(), anchorMax_ - anchorMin_));
}

void LayoutRect::Apply(const LayoutRectDef& def) {
  SetAnchors(def.anchorMin, def.anchorMax);
  SetPivot(def.pivot);
  SetSizeDelta(def.sizeDelta);
  SetAnchoredPosition(def.anchoredPosition);
}

Vec2 LayoutRect::ParentSize() const {
  const LayoutRect* parent = ParentRect(object());
  return parent ? parent->size() : Vec2{};
}

Vec2 LayoutRect::size() const {
  return Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect LayoutRect::rect() const {
  const Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vec3, 4> LayoutRect::WorldCorners() const {
  const Rect r = rect();
  const Transform& t = object().transform();
  return {t.LocalToWorld({r.x, r.y, 0}), t.LocalToWorld({r.x, r.max().y, 0}),
          t.LocalToWorld({r.max().x, r.max().y, 0}), t.LocalToWorld({r.max().x, r.y, 0})};
}

Vec3 LayoutRect::WorldCenter() const {
  const Vec2 c = rect().center();
  return object().transform().LocalToWorld({c.x, c.y, 0});
}

void LayoutRect::PlaceTopLeft(Vec2 topLeft, Vec2 size) {
  SetAnchors({0, 1}, {0, 1});
  SetSizeDelta(size);
  const Vec2 pivotAt = topLeft + Vec2{pivot_.x * size.x, -(1 - pivot_.y) * size.y};
  const Vec2 anchored = pivotAt - AnchorReference();
  SetAnchoredPosition({anchored.x, anchored.y, anchoredPosition().z});
}

Vec2 LayoutRect::AnchorReference() const {
  const LayoutRect* parent = ParentRect(object());
  if (!parent) return {};
  const Vec2 parentSize = parent->size();
  const Vec2 parentMin = Mul(parent->pivot_, parentSize) * -1.0f;
  return parentMin + Mul(parentSize, anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_));
}

void LayoutRect::Realign() {
  const Vec2 reference = AnchorReference();
  if (reference == appliedReference_) return;
  const Vec3 anchored = anchoredPosition();
  appliedReference_ = reference;
  object().transform().SetLocalPosition(
      {reference.x + anchored.x, reference.y + anchored.y, anchored.z});
}

void LayoutRect::RealignChildren() {
  const ScreenObject& self = object();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    LayoutRect* child = Of(self.child(i));
    if (!child) continue;  // objects without a rectangle do not depend on this one
    child->Realign();
    child->RealignChildren();
  }
}

}  // namespace platform
