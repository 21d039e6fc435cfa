#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace bistro {

/// Keeps triangles that reach far beyond the drawing area from the renderer, which cannot
/// handle them (a rectangle of 300,000 pixels crashes it). Triangles inside a band around the
/// area pass unchanged, so ordinary drawings are drawn exactly as given and the renderer's clip
/// rectangle trims them; one that leaves the band is cut to the area (and a pixel around it).
/// Texture coordinates and colours of cut edges are interpolated.
class GuardBand {
 public:
  /// A band reaching one area's size beyond each edge of `area` (renderer pixels).
  explicit GuardBand(const SDL_Rect& area);

  /// Whether the rectangle lies inside the area itself.
  bool AreaHolds(const SDL_Rect& rect) const;
  /// The triangles (three vertices each), those that leave the band cut to the area.
  std::vector<SDL_Vertex> Cut(const std::vector<SDL_Vertex>& triangles) const;

 private:
  bool BandHolds(const SDL_Vertex& vertex) const;

  SDL_Rect area_;
  SDL_FRect band_;
};

}  // namespace bistro
