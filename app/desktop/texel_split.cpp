#include "desktop/texel_split.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "desktop/polygon_cut.h"

namespace bistro {
namespace {

constexpr std::int64_t kMostInt = std::numeric_limits<std::int32_t>::max();

// Twice the triangle's area as the renderer measures it: its corners cut to whole pixels
// toward zero, in half pixels.
std::int64_t RendererArea(const SDL_Vertex* triangle) {
  auto whole = [](float at) { return static_cast<std::int64_t>(std::trunc(at)); };
  const SDL_Vertex &a = triangle[0], &b = triangle[1], &c = triangle[2];
  const std::int64_t abx = whole(b.position.x) - whole(a.position.x);
  const std::int64_t aby = whole(b.position.y) - whole(a.position.y);
  const std::int64_t acx = whole(c.position.x) - whole(a.position.x);
  const std::int64_t acy = whole(c.position.y) - whole(a.position.y);
  return 4 * std::abs(abx * acy - aby * acx);
}

// The side of the squares of whole pixels in which any triangle fits the budget: one inside
// a square covers at most half of it.
float CellFor(std::int64_t textureSide) {
  return std::max(1.0f, std::floor(std::sqrt(static_cast<float>(kMostInt / (4 * textureSide)))));
}

// Cuts the pieces by the grid lines of one direction that pass through them.
std::vector<std::vector<SDL_Vertex>> CutByGrid(std::vector<std::vector<SDL_Vertex>> pieces,
                                               bool vertical, float cell) {
  const CutLine axis{vertical, 0};
  auto lower = [&axis](const SDL_Vertex& a, const SDL_Vertex& b) {
    return axis.Coordinate(a) < axis.Coordinate(b);
  };
  std::vector<std::vector<SDL_Vertex>> cut;
  for (std::vector<SDL_Vertex>& piece : pieces) {
    const auto [low, high] = std::minmax_element(piece.begin(), piece.end(), lower);
    const float end = axis.Coordinate(*high);
    for (float at = (std::floor(axis.Coordinate(*low) / cell) + 1) * cell; at < end; at += cell) {
      PolygonHalves halves = SplitPolygon(piece, {vertical, at});
      if (halves.below.size() >= 3) cut.push_back(std::move(halves.below));
      piece = std::move(halves.above);
    }
    if (piece.size() >= 3) cut.push_back(std::move(piece));
  }
  return cut;
}

}  // namespace

std::optional<std::vector<SDL_Vertex>> SplitForTexture(const std::vector<SDL_Vertex>& triangles,
                                                       SDL_Point textureSize) {
  const std::int64_t side = std::max({textureSize.x, textureSize.y, 1});
  bool fits = true;
  for (std::size_t i = 0; fits && i + 2 < triangles.size(); i += 3) {
    fits = RendererArea(&triangles[i]) <= kMostInt / side;
  }
  if (fits) return std::nullopt;
  // All of them, on one grid: a triangle cut where its neighbour is not would leave a gap
  // along the edge they share.
  const float cell = CellFor(side);
  std::vector<SDL_Vertex> split;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::vector<std::vector<SDL_Vertex>> pieces{{triangles.begin() + i, triangles.begin() + i + 3}};
    for (const auto& piece : CutByGrid(CutByGrid(std::move(pieces), true, cell), false, cell)) {
      AppendFan(piece, split);
    }
  }
  return split;
}

}  // namespace bistro
