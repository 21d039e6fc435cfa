#include "desktop/guard_band.h"

#include <algorithm>
#include <array>

namespace bistro {
namespace {

SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float from, float to) { return from + (to - from) * t; };
  auto channel = [&](Uint8 from, Uint8 to) {
    return static_cast<Uint8>(std::clamp(mix(from, to) + 0.5f, 0.0f, 255.0f));
  };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g),
           channel(a.color.b, b.color.b), channel(a.color.a, b.color.a)},
          {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// One side of the band: the points with `axis` coordinate on the kept side of `limit`.
struct Edge {
  bool vertical;  // compares x when true, y otherwise
  float limit;
  bool keepBelow;
  float Coordinate(const SDL_Vertex& v) const { return vertical ? v.position.x : v.position.y; }
  bool Keeps(const SDL_Vertex& v) const {
    return keepBelow ? Coordinate(v) <= limit : Coordinate(v) >= limit;
  }
};

// The part of a convex polygon on the kept side of the edge.
std::vector<SDL_Vertex> CutPolygon(const std::vector<SDL_Vertex>& polygon, const Edge& edge) {
  std::vector<SDL_Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const SDL_Vertex& from = polygon[i];
    const SDL_Vertex& to = polygon[(i + 1) % polygon.size()];
    if (edge.Keeps(from)) kept.push_back(from);
    if (edge.Keeps(from) == edge.Keeps(to)) continue;
    // Measured from the kept end, so two triangles that share the edge cut it at exactly the
    // same point and leave no gap between them.
    const SDL_Vertex& inside = edge.Keeps(from) ? from : to;
    const SDL_Vertex& outside = edge.Keeps(from) ? to : from;
    const float t = (edge.limit - edge.Coordinate(inside)) /
                    (edge.Coordinate(outside) - edge.Coordinate(inside));
    kept.push_back(Between(inside, outside, t));
  }
  return kept;
}

}  // namespace

GuardBand::GuardBand(const SDL_Rect& area)
    : area_(area),
      band_{static_cast<float>(area.x - area.w), static_cast<float>(area.y - area.h),
            static_cast<float>(3 * area.w), static_cast<float>(3 * area.h)} {}

bool GuardBand::AreaHolds(const SDL_Rect& rect) const {
  return rect.x >= area_.x && rect.y >= area_.y && rect.x + rect.w <= area_.x + area_.w &&
         rect.y + rect.h <= area_.y + area_.h;
}

bool GuardBand::BandHolds(const SDL_Vertex& v) const {
  return v.position.x >= band_.x && v.position.y >= band_.y && v.position.x <= band_.x + band_.w &&
         v.position.y <= band_.y + band_.h;
}

std::vector<SDL_Vertex> GuardBand::Cut(const std::vector<SDL_Vertex>& triangles) const {
  // Cut to the area and a pixel around it, whose edges no visible pixel touches: the software
  // renderer misplaces the texels of large triangles that reach far outside its target.
  const auto left = static_cast<float>(area_.x - 1), top = static_cast<float>(area_.y - 1);
  const std::array<Edge, 4> edges{{{true, left, false},
                                   {true, left + static_cast<float>(area_.w + 2), true},
                                   {false, top, false},
                                   {false, top + static_cast<float>(area_.h + 2), true}}};
  std::vector<SDL_Vertex> cut;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto first = triangles.begin() + static_cast<std::ptrdiff_t>(i);
    if (std::all_of(first, first + 3, [this](const SDL_Vertex& v) { return BandHolds(v); })) {
      cut.insert(cut.end(), first, first + 3);
      continue;
    }
    std::vector<SDL_Vertex> polygon(first, first + 3);
    for (const Edge& edge : edges) polygon = CutPolygon(polygon, edge);
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
      cut.insert(cut.end(), {polygon[0], polygon[k], polygon[k + 1]});
    }
  }
  return cut;
}

}  // namespace bistro
