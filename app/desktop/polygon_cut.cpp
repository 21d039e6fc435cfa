#include "desktop/polygon_cut.h"

#include <algorithm>

namespace bistro {
namespace {

// The vertex at `t` of the way from `a` to `b`, in double precision so points far apart on
// either side of a line still meet it.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, double t) {
  auto mix = [t](float from, float to) {
    return static_cast<float>(from + (static_cast<double>(to) - from) * t);
  };
  auto channel = [&](Uint8 from, Uint8 to) {
    return static_cast<Uint8>(std::clamp(mix(from, to) + 0.5f, 0.0f, 255.0f));
  };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g),
           channel(a.color.b, b.color.b), channel(a.color.a, b.color.a)},
          {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Where an edge that crosses the line meets it, exactly on the line.
SDL_Vertex Crossing(const SDL_Vertex& a, const SDL_Vertex& b, const CutLine& line) {
  const bool aLow = line.Coordinate(a) < line.Coordinate(b);
  const SDL_Vertex& low = aLow ? a : b;
  const SDL_Vertex& high = aLow ? b : a;
  const double from = line.Coordinate(low);
  SDL_Vertex crossing = Between(low, high, (line.at - from) / (line.Coordinate(high) - from));
  (line.vertical ? crossing.position.x : crossing.position.y) = line.at;
  return crossing;
}

}  // namespace

PolygonHalves SplitPolygon(const std::vector<SDL_Vertex>& polygon, const CutLine& line) {
  PolygonHalves halves;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const SDL_Vertex& from = polygon[i];
    const SDL_Vertex& to = polygon[(i + 1) % polygon.size()];
    const float a = line.Coordinate(from), b = line.Coordinate(to);
    if (a <= line.at) halves.below.push_back(from);
    if (a >= line.at) halves.above.push_back(from);
    if ((a < line.at && b > line.at) || (a > line.at && b < line.at)) {
      const SDL_Vertex crossing = Crossing(from, to, line);
      halves.below.push_back(crossing);
      halves.above.push_back(crossing);
    }
  }
  return halves;
}

void AppendFan(const std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& triangles) {
  for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
    triangles.insert(triangles.end(), {polygon[0], polygon[k], polygon[k + 1]});
  }
}

}  // namespace bistro
