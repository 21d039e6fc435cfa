#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace bistro {

/// A line across the renderer's pixels: x = `at` when vertical, else y = `at`.
struct CutLine {
  bool vertical;
  float at;
  float Coordinate(const SDL_Vertex& v) const { return vertical ? v.position.x : v.position.y; }
};

/// The parts of a convex polygon on the two sides of a line: `below` where the coordinate is
/// at most the line's, `above` where it is at least; a corner on the line is in both. Empty
/// when the polygon lies wholly on the other side.
struct PolygonHalves {
  std::vector<SDL_Vertex> below;
  std::vector<SDL_Vertex> above;
};

/// Cuts the polygon by the line; positions, colours and texture coordinates of the new
/// corners are interpolated along the cut edges. Each edge is cut at a point measured from its
/// end nearer the line's low side, so polygons that share an edge cut it at exactly the same
/// point and leave no gap between them.
PolygonHalves SplitPolygon(const std::vector<SDL_Vertex>& polygon, const CutLine& line);

/// Appends the convex polygon as triangles (three vertices each), fanned around its first
/// corner.
void AppendFan(const std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& triangles);

}  // namespace bistro
