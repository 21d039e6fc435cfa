#include "canvas_painter.h"

#include <emscripten.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/draw/image_fill.h"
#include "platform/draw/pixel_extent.h"

namespace bistro {
namespace {

// Each call hands one element to the page's drawing; points and numbers pass as floats in the
// module's memory: a rectangle is centre x, y, width, height, turn; a colour r, g, b, a; a
// clip x, y, width, height or a width below 0 for none. Screen pixels, origin bottom left.
EM_JS(void, CanvasBegin, (float width, float height),
      { Module.bistroCanvas.begin(width, height); });
EM_JS(void, CanvasEnd, (), { Module.bistroCanvas.end(); });
EM_JS(void, CanvasBeginRegion, (float width, float height, int x0, int y0, int x1, int y1),
      { Module.bistroCanvas.beginRegion(width, height, x0, y0, x1, y1); });
EM_JS(void, CanvasImage,
      (const float* numbers, const char* sprite, const float* shape, int shapePoints), {
        Module.bistroCanvas.image(HEAPF32.subarray(numbers >> 2, (numbers >> 2) + 15),
                                  UTF8ToString(sprite),
                                  HEAPF32.subarray(shape >> 2, (shape >> 2) + shapePoints * 2));
      });
EM_JS(void, CanvasText, (const float* numbers, const char* text, const char* font), {
  Module.bistroCanvas.text(HEAPF32.subarray(numbers >> 2, (numbers >> 2) + 17), UTF8ToString(text),
                           UTF8ToString(font));
});
EM_JS(void, CanvasPolyline, (const float* numbers, const float* points, int count), {
  Module.bistroCanvas.polyline(HEAPF32.subarray(numbers >> 2, (numbers >> 2) + 9),
                               HEAPF32.subarray(points >> 2, (points >> 2) + count * 2));
});

// The numbers every element starts with: its clip (4) and colour (4).
std::array<float, 8> ClipAndColor(const std::optional<platform::Rect>& clip,
                                  platform::Color color) {
  const platform::Rect c = clip.value_or(platform::Rect{0, 0, -1, -1});
  return {c.x, c.y, c.width, c.height, color.r, color.g, color.b, color.a};
}

bool FillsWhole(const platform::ImageFill& fill) {
  return fill.method == platform::FillShape::None ||
         (fill.method != platform::FillShape::Radial && fill.amount >= 1);
}

// Pixels to spare around an element's box for the canvas's smoothed edges.
constexpr int kSpare = 2;

}  // namespace

void CanvasPainter::BeginFrame(platform::Vec2 screenSize) {
  screenSize_ = screenSize;
  CanvasBegin(screenSize.x, screenSize.y);
}

void CanvasPainter::BeginRegion(platform::Vec2 screenSize, const platform::PixelBox& region) {
  screenSize_ = screenSize;
  CanvasBeginRegion(screenSize.x, screenSize.y, region.x0, region.y0, region.x1, region.y1);
}

// The whole pixel the page centres an unturned whole picture on (Math.round's halves up).
platform::Vec2 CanvasPainter::PlacedCentre(const platform::ImageDraw& image) const {
  const double x = std::floor(static_cast<double>(image.rect.center.x) + 0.5);
  const double y = std::floor(static_cast<double>(screenSize_.y) - image.rect.center.y + 0.5);
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Pictures the page places at the same whole pixels, alike in everything else, draw the same.
bool CanvasPainter::DrawsSame(const platform::DrawnItem& a, const platform::DrawnItem& b) {
  if (platform::LooksSame(a, b)) return true;
  const auto* first = std::get_if<platform::ImageDraw>(&a);
  const auto* second = std::get_if<platform::ImageDraw>(&b);
  if (!first || !second || first->sprite.empty() || !FillsWhole(first->fill) ||
      first->rect.rotation != 0 || !(PlacedCentre(*first) == PlacedCentre(*second))) {
    return false;
  }
  platform::ImageDraw moved = *second;
  moved.rect.center = first->rect.center;
  return platform::LooksSame(*first, moved);
}

platform::PixelBox CanvasPainter::Whole(platform::Vec2 screenSize) {
  return {0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y)};
}

platform::PixelBox CanvasPainter::Extent(const platform::DrawnItem& item) {
  const float height = screenSize_.y;
  auto clipped = [&](platform::PixelBox box, const std::optional<platform::Rect>& clip) {
    box = platform::Intersect(box, Whole(screenSize_));
    return clip ? platform::Intersect(box, platform::PixelsAround(*clip, height, 0)) : box;
  };
  if (const auto* image = std::get_if<platform::ImageDraw>(&item)) {
    if (image->color.a <= 0) return {};
    return clipped(platform::PixelsAround(image->rect, height, kSpare), image->clip);
  }
  if (const auto* text = std::get_if<platform::TextDraw>(&item)) {
    if (text->text.empty() || text->color.a <= 0) return {};
    // The page sets the letters, so their width is not known here: the canvas's whole width,
    // and a line more above and below for lines that overflow.
    platform::PixelBox box = platform::PixelsAround(text->rect, height, kSpare);
    const int line = static_cast<int>(text->pixelSize * 2) + kSpare;
    box = {0, box.y0 - line, static_cast<int>(screenSize_.x), box.y1 + line};
    return clipped(box, text->clip);
  }
  const auto& line = std::get<platform::PolylineDraw>(item);
  if (line.points.size() < 2 || line.color.a <= 0) return {};
  return clipped(platform::PixelsAround(line.points, line.pixelWidth, height, kSpare), line.clip);
}

void CanvasPainter::DrawImage(const platform::ImageDraw& image) {
  if (image.color.a <= 0) return;  // an element that only catches touches
  const auto head = ClipAndColor(image.clip, image.color);
  const platform::ScreenRect& r = image.rect;
  const float numbers[15] = {head[0],           head[1],
                             head[2],           head[3],
                             head[4],           head[5],
                             head[6],           head[7],
                             r.center.x,        r.center.y,
                             r.size.x,          r.size.y,
                             r.rotation,        image.keepAspect ? 1.0f : 0.0f,
                             image.cornerRadius};
  // A whole image needs no shape; a partial fill is drawn through its polygon, a radial one as
  // a fan about its first point.
  std::vector<float> shape;
  if (!FillsWhole(image.fill)) {
    const auto polygon = platform::FillPolygon(image.fill);
    if (polygon.empty()) return;
    for (const platform::Vec2 point : polygon) shape.insert(shape.end(), {point.x, point.y});
  }
  CanvasImage(numbers, image.sprite.c_str(), shape.data(), static_cast<int>(shape.size() / 2));
}

void CanvasPainter::DrawText(const platform::TextDraw& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  const auto head = ClipAndColor(text.clip, text.color);
  const platform::ScreenRect& r = text.rect;
  const float numbers[17] = {head[0],
                             head[1],
                             head[2],
                             head[3],
                             head[4],
                             head[5],
                             head[6],
                             head[7],
                             r.center.x,
                             r.center.y,
                             r.size.x,
                             r.size.y,
                             r.rotation,
                             text.pixelSize,
                             text.alignment.x,
                             text.alignment.y,
                             text.wrap ? 1.0f : 0.0f};
  CanvasText(numbers, text.text.c_str(), text.font.c_str());
}

void CanvasPainter::DrawPolyline(const platform::PolylineDraw& line) {
  if (line.points.size() < 2 || line.color.a <= 0) return;
  const auto head = ClipAndColor(line.clip, line.color);
  const float numbers[9] = {head[0], head[1], head[2], head[3],        head[4],
                            head[5], head[6], head[7], line.pixelWidth};
  CanvasPolyline(numbers, &line.points[0].x, static_cast<int>(line.points.size()));
}

void CanvasPainter::EndFrame() {
  CanvasEnd();
}

}  // namespace bistro
