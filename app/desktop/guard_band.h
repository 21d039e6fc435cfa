#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace bistro {

/// Cuts triangles to a band around the drawing area, so a shape far larger than the screen
/// (a rectangle of 300,000 pixels) reaches the renderer with coordinates it can handle.
/// Triangles inside the band pass unchanged, so ordinary drawings are drawn exactly as
/// given; the renderer's clip rectangle trims them to the area itself. Texture coordinates and
/// colours of cut edges are interpolated.
class GuardBand {
 public:
  /// A band reaching one area's size beyond each edge of `area` (renderer pixels).
  explicit GuardBand(const SDL_Rect& area);

  /// Whether the rectangle lies inside the area itself.
  bool AreaHolds(const SDL_Rect& rect) const;
  /// The triangles (three vertices each) cut to the band.
  std::vector<SDL_Vertex> Cut(const std::vector<SDL_Vertex>& triangles) const;

 private:
  bool BandHolds(const SDL_Vertex& vertex) const;

  SDL_Rect area_;
  SDL_FRect band_;
};

}  // namespace bistro
