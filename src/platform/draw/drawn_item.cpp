/*
 * Compares and dispatches drawn items by the kind the variant holds.
 */
#include "platform/draw/drawn_item.h"

#include <tuple>

namespace platform {
namespace {

// Holds references to the fields, so the result may only be used while the argument lives.
auto Look(const ScreenRect& r) {
  return std::tie(r.center, r.size, r.rotation);
}
auto Look(const ImageFill& f) {
  return std::tie(f.method, f.origin, f.amount, f.clockwise);
}

// Every field that affects the picture must be compared here; one left out would let a changed
// image count as unchanged.
bool Same(const ImageDraw& a, const ImageDraw& b) {
  return Look(a.rect) == Look(b.rect) && a.clip == b.clip && a.sprite == b.sprite &&
         a.color == b.color && a.keepAspect == b.keepAspect && Look(a.fill) == Look(b.fill) &&
         a.cornerRadius == b.cornerRadius;
}

bool Same(const TextDraw& a, const TextDraw& b) {
  return Look(a.rect) == Look(b.rect) && a.clip == b.clip && a.text == b.text && a.font == b.font &&
         a.pixelSize == b.pixelSize && a.color == b.color && a.alignment == b.alignment &&
         a.wrap == b.wrap;
}

bool Same(const PolylineDraw& a, const PolylineDraw& b) {
  return a.clip == b.clip && a.points == b.points && a.pixelWidth == b.pixelWidth &&
         a.color == b.color;
}

}  // namespace

bool LooksSame(const DrawnItem& a, const DrawnItem& b) {
  // Must come first: std::get below throws when b holds another kind than a.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&b](const auto& drawn) { return Same(drawn, std::get<std::decay_t<decltype(drawn)>>(b)); },
      a);
}

void DrawItem(DrawBackend& backend, const DrawnItem& item) {
  struct Drawer {
    DrawBackend& backend;
    void operator()(const ImageDraw& image) const { backend.DrawImage(image); }
    void operator()(const TextDraw& text) const { backend.DrawText(text); }
    void operator()(const PolylineDraw& line) const { backend.DrawPolyline(line); }
  };
  // The visitor needs an overload for each kind in DrawnItem, so a kind added there does not
  // compile until it is handled here.
  std::visit(Drawer{backend}, item);
}

}  // namespace platform
