#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace bistro {

/// Keeps triangles that lie far from the drawing area from the renderer, which cannot handle
/// them (a rectangle of 300,000 pixels crashes it). A triangle wholly outside the area is
/// left out; one inside a band around the area passes unchanged, so ordinary drawings are
/// drawn exactly as given and the renderer's clip rectangle trims them; one that leaves the
/// band is cut to the area (and a pixel around it), its texture coordinates and colours
/// interpolated along the cut edges. Triangles with a corner that is not a finite number are
/// left out.
class GuardBand {
 public:
  /// A band reaching one area's size beyond each edge of `area` (renderer pixels).
  explicit GuardBand(const SDL_Rect& area);

  /// Whether the rectangle lies inside the area itself.
  bool AreaHolds(const SDL_Rect& rect) const;
  /// The triangles (three vertices each) that can show in the area, those that leave the band
  /// cut to the area.
  std::vector<SDL_Vertex> Cut(const std::vector<SDL_Vertex>& triangles) const;

 private:
  bool BandHolds(const SDL_Vertex& vertex) const;
  bool Misses(const SDL_Vertex* triangle) const;

  SDL_Rect area_;
  SDL_FRect band_;
  SDL_FRect reach_;  // the area and a pixel around it, where cut triangles end
};

}  // namespace bistro
