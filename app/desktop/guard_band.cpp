#include "desktop/guard_band.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/polygon_cut.h"

namespace bistro {
namespace {

// One side of a rectangle: its line, and whether the inside is below it.
struct Side {
  CutLine line;
  bool insideBelow;
  bool Keeps(const SDL_Vertex& v) const {
    return insideBelow ? line.Coordinate(v) <= line.at : line.Coordinate(v) >= line.at;
  }
};

std::array<Side, 4> SidesOf(const SDL_FRect& rect) {
  return {{{{true, rect.x}, false},
           {{true, rect.x + rect.w}, true},
           {{false, rect.y}, false},
           {{false, rect.y + rect.h}, true}}};
}

bool IsFinite(const SDL_Vertex& v) {
  return std::isfinite(v.position.x) && std::isfinite(v.position.y) &&
         std::isfinite(v.tex_coord.x) && std::isfinite(v.tex_coord.y);
}

}  // namespace

// Cut to the area and a pixel around it, whose edges no visible pixel touches: the software
// renderer misplaces the texels of large triangles that reach far outside its target.
GuardBand::GuardBand(const SDL_Rect& area)
    : area_(area),
      band_{static_cast<float>(area.x - area.w), static_cast<float>(area.y - area.h),
            static_cast<float>(3 * area.w), static_cast<float>(3 * area.h)},
      reach_{static_cast<float>(area.x - 1), static_cast<float>(area.y - 1),
             static_cast<float>(area.w + 2), static_cast<float>(area.h + 2)} {}

bool GuardBand::AreaHolds(const SDL_Rect& rect) const {
  return rect.x >= area_.x && rect.y >= area_.y && rect.x + rect.w <= area_.x + area_.w &&
         rect.y + rect.h <= area_.y + area_.h;
}

bool GuardBand::BandHolds(const SDL_Vertex& v) const {
  return v.position.x >= band_.x && v.position.y >= band_.y && v.position.x <= band_.x + band_.w &&
         v.position.y <= band_.y + band_.h;
}

// Not a finite triangle, or all three corners beyond one side of the area and its pixel
// around: no pixel of the area can show it.
bool GuardBand::Misses(const SDL_Vertex* triangle) const {
  if (!std::all_of(triangle, triangle + 3, IsFinite)) return true;
  const std::array<Side, 4> sides = SidesOf(reach_);
  return std::any_of(sides.begin(), sides.end(), [triangle](const Side& side) {
    return std::none_of(triangle, triangle + 3,
                        [&side](const SDL_Vertex& v) { return side.Keeps(v); });
  });
}

std::vector<SDL_Vertex> GuardBand::Cut(const std::vector<SDL_Vertex>& triangles) const {
  std::vector<SDL_Vertex> cut;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto first = triangles.begin() + static_cast<std::ptrdiff_t>(i);
    if (Misses(&*first)) continue;
    if (std::all_of(first, first + 3, [this](const SDL_Vertex& v) { return BandHolds(v); })) {
      cut.insert(cut.end(), first, first + 3);
      continue;
    }
    std::vector<SDL_Vertex> polygon(first, first + 3);
    for (const Side& side : SidesOf(reach_)) {
      PolygonHalves halves = SplitPolygon(polygon, side.line);
      polygon = std::move(side.insideBelow ? halves.below : halves.above);
    }
    AppendFan(polygon, cut);
  }
  return cut;
}

}  // namespace bistro
