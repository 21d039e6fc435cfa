#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "platform/core/math.h"
#include "platform/draw/draw_backend.h"

namespace bistro {

/// Turns shapes given in a rectangle's unit square ((0, 0) lower left) into SDL triangles:
/// placed on the rectangle, turned with it, in renderer pixels (y down) for a viewport of the
/// given height, with texture coordinates from the unit square.
class QuadGeometry {
 public:
  QuadGeometry(const platform::ScreenRect& rect, float viewportHeight)
      : rect_(rect), viewportHeight_(viewportHeight) {}

  /// A fan of triangles around the polygon's first point; fine for convex shapes and fills.
  std::vector<SDL_Vertex> Fan(const std::vector<platform::Vec2>& unitPolygon,
                              platform::Color color) const;
  /// A part of the rectangle (its lower-left corner and size in the unit square) that shows a
  /// whole texture.
  std::vector<SDL_Vertex> Part(platform::Vec2 low, platform::Vec2 size,
                               platform::Color color) const;
  /// A rectangle with corners rounded by `radius` pixels.
  std::vector<SDL_Vertex> RoundedRect(float radius, platform::Color color) const;

 private:
  SDL_Vertex Vertex(platform::Vec2 unit, SDL_Color color) const;

  platform::ScreenRect rect_;
  float viewportHeight_;
};

SDL_Color ToSdlColor(platform::Color color);

/// A screen rectangle (y up, in the viewport) as an SDL rectangle (y down).
SDL_Rect ToSdlRect(const platform::Rect& rect, float viewportHeight);

}  // namespace bistro
