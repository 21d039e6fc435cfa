/*
 * Converts rectangles and shapes from y-up viewport coordinates to SDL's y-down pixels. Shapes are
 * described in a unit square, scaled and turned about the rectangle's centre, flipped vertically
 * and emitted as triangles. The two rectangle conversions round differently: ToSdlRect grows
 * outward to whole pixels, while CoveredPixels truncates toward zero.
 */
#include "desktop/quad_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bistro {
namespace {

constexpr int kCornerSteps = 8;

std::uint8_t Channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A whole pixel coordinate as an int; one far beyond any screen, or not a number, comes out as
// a far edge that no screen holds.
int PixelEdge(float whole) {
  // Converting an out-of-range float to int is undefined, so the value is bounded first; the
  // difference of two edges, at most 20,000,000, still fits an int.
  constexpr float kFar = 1e7f;
  return static_cast<int>(std::isnan(whole) ? kFar : std::clamp(whole, -kFar, kFar));
}

}  // namespace

SDL_Color ToSdlColor(platform::Color color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// With a viewport 100 high, y 10.5 and height 20 give top floor(69.5) = 69 and bottom ceil(89.5) =
// 90, so the height is 21 and partly covered rows are included.
SDL_Rect ToSdlRect(const platform::Rect& rect, float viewportHeight) {
  const int left = PixelEdge(std::floor(rect.x));
  const int top = PixelEdge(std::floor(viewportHeight - rect.y - rect.height));
  return {left, top, PixelEdge(std::ceil(rect.x + rect.width)) - left,
          PixelEdge(std::ceil(viewportHeight - rect.y)) - top};
}

platform::ScreenRect PartOf(const platform::ScreenRect& rect, platform::Vec2 low,
                            platform::Vec2 size) {
  const float radians = rect.rotation * std::numbers::pi_v<float> / 180.0f;
  // The part's centre as an offset from the rectangle's: low.x 0.5 and size.x 0.5 on a width of
  // 100 give (0.5 + 0.25 - 0.5) * 100 = 25.
  const float localX = (low.x + size.x / 2 - 0.5f) * rect.size.x;
  const float localY = (low.y + size.y / 2 - 0.5f) * rect.size.y;
  return {{rect.center.x + localX * std::cos(radians) - localY * std::sin(radians),
           rect.center.y + localX * std::sin(radians) + localY * std::cos(radians)},
          {size.x * rect.size.x, size.y * rect.size.y},
          rect.rotation};
}

bool IsUnturned(const platform::ScreenRect& rect) {
  return std::fmod(rect.rotation, 360.0f) == 0;
}

SDL_Rect CoveredPixels(const platform::ScreenRect& rect, float viewportHeight) {
  auto edge = [](float at) { return PixelEdge(std::trunc(at)); };
  const int left = edge(rect.center.x - rect.size.x / 2);
  const int right = edge(rect.center.x + rect.size.x / 2);
  const int top = edge(viewportHeight - rect.center.y - rect.size.y / 2);
  const int bottom = edge(viewportHeight - rect.center.y + rect.size.y / 2);
  return {left, top, right - left, bottom - top};
}

SDL_Vertex QuadGeometry::Vertex(platform::Vec2 unit, SDL_Color color) const {
  const float radians = rect_.rotation * std::numbers::pi_v<float> / 180.0f;
  const float localX = (unit.x - 0.5f) * rect_.size.x;
  const float localY = (unit.y - 0.5f) * rect_.size.y;
  const float x = rect_.center.x + localX * std::cos(radians) - localY * std::sin(radians);
  const float y = rect_.center.y + localX * std::sin(radians) + localY * std::cos(radians);
  // Texture v runs downward, so the unit square's top edge, y = 1, gets v = 0.
  return {{x, viewportHeight_ - y}, color, {unit.x, 1.0f - unit.y}};
}

std::vector<SDL_Vertex> QuadGeometry::Fan(const std::vector<platform::Vec2>& unitPolygon,
                                          platform::Color color) const {
  std::vector<SDL_Vertex> vertices;
  const SDL_Color sdlColor = ToSdlColor(color);
  for (std::size_t i = 1; i + 1 < unitPolygon.size(); ++i) {
    vertices.push_back(Vertex(unitPolygon[0], sdlColor));
    vertices.push_back(Vertex(unitPolygon[i], sdlColor));
    vertices.push_back(Vertex(unitPolygon[i + 1], sdlColor));
  }
  return vertices;
}

std::vector<SDL_Vertex> QuadGeometry::RoundedRect(float radius, platform::Color color) const {
  // The pixel radius becomes a share of each side: 20 on a 200 by 100 rectangle gives rx 0.1 and
  // ry 0.2. The cap of 0.5 keeps opposite corners from overlapping, and the minimum side of 1
  // avoids dividing by zero.
  const float rx = std::min(radius / std::max(rect_.size.x, 1.0f), 0.5f);
  const float ry = std::min(radius / std::max(rect_.size.y, 1.0f), 0.5f);
  // Corner centres in the unit square, counter-clockwise from the lower right.
  const platform::Vec2 centres[4] = {{1 - rx, ry}, {1 - rx, 1 - ry}, {rx, 1 - ry}, {rx, ry}};
  std::vector<platform::Vec2> outline{{0.5f, 0.5f}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kCornerSteps; ++step) {
      // Each corner sweeps a quarter turn, the lower right one from -90 to 0 degrees.
      const float angle =
          (static_cast<float>(corner - 1) + static_cast<float>(step) / kCornerSteps) *
          std::numbers::pi_v<float> / 2;
      outline.push_back(
          {centres[corner].x + rx * std::cos(angle), centres[corner].y + ry * std::sin(angle)});
    }
  }
  // Repeating the first outline point closes the fan: 38 points make 36 triangles.
  outline.push_back(outline[1]);
  return Fan(outline, color);
}

}  // namespace bistro
